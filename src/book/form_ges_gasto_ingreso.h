#pragma once
// "Gastos e ingresos": the editor of one entry of the book, an expense, an
// income or a transfer between two accounts (stored as two legs). The
// register opens it on a new row (New, Copy), modeless, or on an entry
// (Edit), modal; the campaign history opens it view-only. Every pick writes
// into the row at once; Accept checks the entry, completes it and rewrites
// "GI ". The links beyond the entry (the "+" and list buttons, the document,
// the hand-over to the store) are in form_ges_gasto_ingreso_enlaces.cpp.

#include "core/ficheros/libro.h"
#include "ventanas/editor_registro.h"

#include <QHash>
#include <QList>

#include <functional>

class CajaDecimal;
class CajaEntera;
class CajaImporte;
class ComboElegir;
class ConceptoEntrada;
class FechaCampo;
class FiltroDestinatario;
class LugarEntrada;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FormGesGastoIngreso : public EditorTabla<Apunte> {
    Q_OBJECT
public:
    explicit FormGesGastoIngreso(Modelo& m, QWidget* padre = nullptr);
    // On the income entry of a harvest sales invoice, a new last row that
    // holds the invoice's date, notes and buyer: shown as an income at the
    // sales rate. `alAceptar` runs once the entry is stored.
    FormGesGastoIngreso(Modelo& m, std::function<void()> alAceptar, QWidget* padre);

    // Accept: the entry's checks in order, then the kit's accept.
    void AceptaApunte();
    // True once the entry's product went to the store during this opening.
    bool ProductoAgregado() const { return productoAgregado_; }

    // Cancel, Escape and the close box; after a hand-over to the store the
    // entry is kept as it is.
    void reject() override;

protected:
    // After a hand-over to the store the close keeps the entry: nothing to ask.
    bool CierreDescarta() const override;
    void AlAbrir() override;
    void CopiaSeleccion() override;
    void Graba() override;
    void AlGrabar() override;
    void AlCerrar() override;
    void FilaNuevaAbierta() override;
    void QuitaFilaNueva() override;
    void RestauraFila() override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    enum class Tipo { Gasto, Ingreso, Transferir };

    void CreaControles();
    QGridLayout* CapaDatos();
    void Conecta();
    void ConectaImportes();
    void ConectaOrdenEnter();
    void ConectaEnlaces();

    // The opening's steps.
    void RellenaListas(bool conAvisos);
    void RellenaCuentas();
    void MuestraApunte();
    void MuestraIngresoFactura();
    void MuestraImportes();
    void MuestraGrupo();
    void MuestraUnidad();
    void MuestraPagare(bool visible);
    void MuestraFichero();

    // A type picked by the user or shown; `marca` writes it into the row.
    void EligeTipo(Tipo t, bool marca);
    Tipo TipoElegido() const;
    // An entry that exists cannot change between a transfer and an expense
    // or income; false (having said why) when the user tried.
    bool PuedeCambiarTipo(Tipo t);
    void MarcaGeneral(bool general, bool marca);

    // Accept's checks; false (having said why) stops it.
    bool CompruebaFecha(double* dia);
    bool CompruebaEntrada();
    bool CompruebaTransferencia();
    // What Accept stores besides what the picks wrote.
    void CompletaFila(double dia);
    void CompletaPiernaEditada(int otra);
    bool PonPiernas();
    // Another window changed the book since the editor opened, and may have
    // written it with this entry half typed.
    bool LibroTocado() const;
    // A new entry (or a new transfer's legs) at the end of the book is held
    // out of "GI " until it is accepted.
    void RetieneFilaNueva();

    // The links.
    void AgregaAlmacen();
    void AgregaArchivo();
    void VerArchivo();

    FechaCampo* fecha_ = nullptr;
    LugarEntrada* lugar_ = nullptr;
    FiltroDestinatario* destinatario_ = nullptr;

    QLabel* labelExplotacion_ = nullptr;
    QLabel* label19_ = nullptr;
    QRadioButton* optionGasto_ = nullptr;
    QRadioButton* optionIngreso_ = nullptr;
    QRadioButton* optionTransferir_ = nullptr;
    ComboElegir* comboCuentaOrigen_ = nullptr;
    QPushButton* despliegaCuenta_ = nullptr;
    QPushButton* botonCuenta_ = nullptr;
    QLabel* label16_ = nullptr;
    ComboElegir* comboCuentaFinal_ = nullptr;
    QPushButton* despliegaFinca_ = nullptr;
    QCheckBox* checkGeneral_ = nullptr;
    QPushButton* despliegaGrupos_ = nullptr;
    QLabel* label3_ = nullptr;
    QPushButton* despliegaDestinatario_ = nullptr;
    ConceptoEntrada* concepto_ = nullptr;
    QLabel* labelUnidad_ = nullptr;
    CajaImporte* textCantidad_ = nullptr;
    CajaImporte* textPrecio_ = nullptr;
    QLineEdit* textImporte_ = nullptr;
    QLabel* label10_ = nullptr;
    CajaDecimal* textIva_ = nullptr;
    QLineEdit* textImporteIva_ = nullptr;
    QLineEdit* textTotal_ = nullptr;
    QList<QLabel*> monedas_;
    QComboBox* comboPago_ = nullptr;
    QLabel* label1_ = nullptr;
    CajaEntera* textDias_ = nullptr;
    QPushButton* numeros1_ = nullptr;
    QLabel* label23_ = nullptr;
    QLabel* label18_ = nullptr;
    QCheckBox* checkApunte_ = nullptr;
    QCheckBox* checkPendiente_ = nullptr;
    QLineEdit* textLote_ = nullptr;
    QLineEdit* textAlbaran_ = nullptr;
    QLineEdit* textAnotaciones_ = nullptr;
    QPushButton* agregarArchivo_ = nullptr;
    QPushButton* verArchivo_ = nullptr;
    QLabel* labelNombreFichero_ = nullptr;
    QPushButton* botonAgregarAlmacen_ = nullptr;
    QPushButton* botonAceptar_ = nullptr;
    QPushButton* botonCancelar_ = nullptr;
    QPushButton* botonAyuda_ = nullptr;

    // Enter in a control moves to the next of this table; a target hidden
    // or disabled passes the focus on along the table.
    QHash<QObject*, QWidget*> enter_;
    bool productoAgregado_ = false;
    // The entry was a transfer leg when it opened (an edited entry keeps its
    // kind).
    bool eraPierna_ = false;
    // Opened for a harvest sales invoice's income entry: what marks the
    // invoice once the entry is stored.
    std::function<void()> ingresoFactura_;
    // The holding it was opened in: one deleted meanwhile gets no write.
    QString explotacionIngreso_;
    // The book's change stamp once the editor had opened.
    quint64 cambiosAlAbrir_ = 0;
    // A new transfer's two legs are in the book (a write that failed keeps
    // the editor open on them).
    bool piernas_ = false;
};

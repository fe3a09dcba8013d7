#pragma once
// The controls of the invoice header window ("Agregar factura") and the
// rules it keeps that need no window: the reading of a typed amount and the
// promissory note that falls due by itself.

#include <QList>
#include <QString>

class CajaEntera;
class ComboElegir;
class FechaCampo;
class FiltroDestinatario;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
struct Modelo;

// A promissory note marked automatic that fell due before `hoy` is paid: the
// invoice stops being pending. One due today is still pending.
bool PagareVencido(qint16 pendiente, qint16 automatico, qint16 dias, double vencimiento, double hoy);

// A typed amount in the user's notation ("1.234,5", "12,"); false when the
// text is no number.
bool ImporteDeTexto(const QString& texto, double* valor);

// An amount as the boxes show it ("###,###.00"), and the value a box showing
// it holds: what showing an invoice leaves in it.
QString TextoImporteCabecera(double valor);
float ImporteMostrado(float valor);

// Every control of the window, made and laid out on `ventana`.
struct ControlesCabecera {
    ControlesCabecera(Modelo& m, QDialog* ventana);

    FechaCampo* fecha;
    FiltroDestinatario* destinatario;
    QLabel* labelExplotacion;
    QLabel* label19;
    QCheckBox* checkPendiente;
    QPushButton* despliegaGrupos;
    QPushButton* despliegaDestinatario;
    QLineEdit* textImporte;
    QLineEdit* textImporteIva;
    QLineEdit* textTotal;
    QList<QLabel*> monedas;
    QLineEdit* textAnotaciones;
    ComboElegir* comboCuentaOrigen;
    QPushButton* despliegaCuenta;
    QPushButton* botonCuenta;
    QLabel* labelPago;
    QComboBox* comboPago;
    QLineEdit* textLote;
    QLineEdit* textAlbaran;
    QLabel* labelDias;
    CajaEntera* textDias;
    QPushButton* numeros1;
    QLabel* label4;
    QLabel* label5;
    QCheckBox* checkApunte;
    QLabel* labelCuentaFinal;
    ComboElegir* comboCuentaFinal;
    QPushButton* agregarArchivo;
    QPushButton* verArchivo;
    QLabel* labelNombreFichero;
    QPushButton* botonDesglose;
    QPushButton* botonAceptar;

    // The days, the due date and the automatic box; hidden, the box is
    // disabled.
    void MuestraPagare(bool visible);

private:
    void Crea(Modelo& m, QDialog* v);
    void Coloca(Modelo& m, QDialog* v);
};

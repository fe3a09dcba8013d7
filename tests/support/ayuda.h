#pragma once
// Shared helpers of the tests.

#include "core/modelo.h"
#include "platform/dialogos.h"

#include <QByteArray>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <memory>

// Bytes from a hex text; blanks and line breaks are ignored ("03 00 41 00").
QByteArray Hex(const char* texto);
// Bytes as spaced hex, for readable failure messages.
std::string HexDe(const QByteArray& datos);

QByteArray LeeBytes(const QString& ruta);
void EscribeBytes(const QString& ruta, const QByteArray& datos);
// Every file under the program folder of `m`, by its path there, with its
// bytes.
QMap<QString, QByteArray> FicherosDePrograma(const Modelo& m);
// The paths of two such readings that were added, removed or changed, in
// order.
QStringList FicherosCambiados(const QMap<QString, QByteArray>& antes, const QMap<QString, QByteArray>& despues);
// Gives every file under the program folder of `m` an old modification
// time, so that FicherosEscritos then names the files written since, even
// those written again with the same bytes.
void EnvejeceFicheros(const Modelo& m);
// The files under the program folder of `m` written since
// EnvejeceFicheros, by their path there, in order.
QStringList FicherosEscritos(const Modelo& m);

// Numbers and dates in the program's Spanish form ("1.234,50") while it
// lives, whatever the machine's locale; the locale before it comes back at
// its end, so no later test inherits it.
class EnEspañol {
public:
    EnEspañol() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    ~EnEspañol() { QLocale::setDefault(antes_); }
    EnEspañol(const EnEspañol&) = delete;
    EnEspañol& operator=(const EnEspañol&) = delete;

private:
    const QLocale antes_;
};

// A fresh data model whose program folder is a new temporary folder.
// Failed writes are collected in `errores` instead of being shown.
struct Entorno {
    Entorno();
    QTemporaryDir carpeta;
    std::unique_ptr<Modelo> m;
    QStringList errores;

    QString Ruta(const QString& nombre) const { return m->RutaPrograma + nombre; }
};

// A fresh model pointed at the files of `m` (program and holding folders,
// holding and campaign suffixes), as another run of the program finds them.
std::unique_ptr<Modelo> OtraEjecucion(const Modelo& m);

// Adds a holding of this name and makes it current, with these campaigns
// (the one numbered `actual` current, none when 0): suffixes and folder as
// the program sets them, the folder made.
void PreparaExplotacion(Modelo& m, const QString& nombre, const QStringList& campañas = {}, int actual = 0);

// A dialog script whose surprises fail the running test.
class GuionTest : public Dialogo::Guion {
public:
    GuionTest();
    ~GuionTest();
};

class QDialog;

// Runs `accion` on the next modal dialog that opens (it polls until one is
// shown), so that a test can drive a window that a command opens with exec().
// A hook still waiting when its test ends fails that test (the command never
// opened the dialog, so the checks inside the hook never ran) and is dropped,
// so that it cannot act in a later test. A guard against a dialog that must
// not open (`guarda`: its hook fails the test if it runs) is dropped quietly.
void AlAbrirseModal(std::function<void(QDialog*)> accion, bool guarda = false);
// Drops the hooks still waiting and fails the running test when there were
// any; the tests' main calls it at the end of every test.
void CompruebaModalesPendientes();
// Deletes the windows the test closed (their deletion is only posted) and
// the hubs it left open: a hub outlives the model it shows, and the next
// test's switch of holding or campaign, which refreshes every open hub,
// would read that model after it is gone. The tests' main calls it at the
// end of every test.
void CierraVentanasSueltas();

// The state a start leaves: the tables emptied, then holding `h` and its
// last campaign loaded from their files.
void CargaComoAlArrancar(Modelo& m, int h);

// Table `tabla` as another run of the program reads it back from its file
// with `lee`.
template <class T, class Datos>
Tabla<T> TablaEnFichero(const Modelo& m, void (*lee)(Modelo&), Tabla<T> Datos::*tabla)
{
    auto otra = OtraEjecucion(m);
    lee(*otra);
    return (*otra).*tabla;
}

// The campaign's small structure shared by the notebook and cross-compliance
// tests: sectors S1 (Lorca, 2.5 ha), S2 (Águilas, 1.25 ha) and S3 (Lorca, 3 ha),
// farms "Finca Norte" (S1, `superficieNorte` ha) and "Finca Este" (S2), and the
// crops "Olivo" on S1 and "Almendro" on S2.
void LlenaSectoresFincasCultivos(Modelo& m, float superficieNorte);
// n plots "P1"… "Pn", each in a term ("Término k") and a place ("Paraje k")
// of its own.
void LlenaParcelasPropias(Modelo& m, int n);

// Accounts, recipient groups and categories with these names, added last.
void AñadeCuentas(Modelo& m, std::initializer_list<const char*> nombres);
void AñadeGrupos(Modelo& m, std::initializer_list<const char*> nombres);
void AñadeCategorias(Modelo& m, std::initializer_list<const char*> nombres);
// A harmful or useful agent (`tipo`, as the pests master lists them), added
// last.
void AñadePlaga(Modelo& m, int tipo, const QString& comun, const QString& cientifico = QString());
// Recipients with these names, added last, in `grupo` when one is given.
void AñadeDestinatarios(Modelo& m, std::initializer_list<const char*> nombres, const char* grupo = nullptr);
// Subcategories with these names, of `categoria` when one is given.
void AñadeSubcategorias(Modelo& m, std::initializer_list<const char*> nombres, const char* categoria = nullptr);

// The book's entries, added last as they are.
template <class Apuntes = std::initializer_list<Apunte>>
void AñadeApuntes(Modelo& m, const Apuntes& apuntes)
{
    for (const Apunte& a : apuntes) {
        m.Apuntes.Crece();
        m.Apuntes.Ultima() = a;
    }
}

// A leg of a transfer of `importe` from "Caja" to "Banco" in campaign
// `campaña` on day `fecha`: 1 the origin leg (an expense), 2 the destination
// leg.
Apunte PiernaTransferencia(int sentido, float importe, qint16 campaña = 1, double fecha = 46000);

// What the book's windows need to take an entry: the holding "Granja" with
// the campaigns "2025" and "2026", `actual` current, the small structure
// (with "Finca Norte" of 2.5 ha), purchases taxed at 21 and sales at 12 of
// "Iva", the accounts "Caja" and "Banco" and the recipient "Agro SL".
void PreparaLibro(Modelo& m, int actual);

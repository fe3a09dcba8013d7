#include "reports/reports.h"

#include "base/cp1252.h"
#include "platform/dialogos.h"
#include "platform/guardar_como.h"
#include "platform/impresion_sistema.h"
#include "platform/impresion_texto.h"
#include "platform/progreso.h"
#include "platform/texto_compacto.h"
#include "platform/texto_rico.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// The list as the program gives it, description and pattern by turns.
const QString kListaArchivos = QStringLiteral(
    "Archivos de texto (txt)|*.txt|Rich Text Formato (RTF)|*.rtf|Archivos INI|*.ini|Archivos HTML|*.htm|"
    "Todos los archivos|*.*");
constexpr int kFiltroRtf = 2;

// No text the user opens comes near this; a larger file is not read whole.
constexpr qint64 kTamañoMaximo = 256LL * 1024 * 1024;

// "a|*.x|b|*.y" as the dialogs take it: "a (*.x);;b (*.y)". "*.*" becomes
// "*", which also shows the files without an extension.
QString FiltroDialogo(const QString& lista)
{
    const QStringList partes = lista.split(QLatin1Char('|'));
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString patron = partes[i + 1];
        patron.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (patron == QStringLiteral("*.*"))
            patron = QStringLiteral("*");
        filtros << partes[i] + QStringLiteral(" (") + patron + QLatin1Char(')');
    }
    return filtros.join(QStringLiteral(";;"));
}

// Plain text in UTF-8 when it is valid UTF-8, else in the Windows code page
// older files were written in.
QString DecodificaTexto(const QByteArray& datos)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(datos);
    if (!utf8.hasError())
        return texto;
    QString s;
    s.reserve(datos.size());
    for (char c : datos)
        s.append(CaracterDeCodigo(quint8(c)));
    return s;
}

// Loads a file chosen in "Abrir": rich text when it is RTF, plain text when
// it is not; false, with the text unchanged, when it cannot be read.
bool CargaFichero(TextoRico& texto, const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kTamañoMaximo)
        return false;
    const QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    if (datos.trimmed().startsWith("{\\rtf"))
        return texto.AbreRtf(ruta);
    texto.Limpia();
    texto.Anade(DecodificaTexto(datos));
    return true;
}

bool PreguntaGuardar(QWidget* ventana, const QString& pregunta)
{
    return Dialogo::Mensaje(ventana, pregunta, Dialogo::kTituloPrograma, Dialogo::Icono::Pregunta,
                            Dialogo::Botones::SiNo)
        == Dialogo::Respuesta::Si;
}

// Yes to the question and no file written (the dialog or the long write
// cancelled, the write failed): the text was meant to be kept, so it stays.
bool GuardadoAntesDeReemplazar(QWidget* ventana, TextoRico& texto, const QString& pregunta)
{
    return !PreguntaGuardar(ventana, pregunta) || GuardaTexto(ventana, texto) == ResultadoGuardar::Guardado;
}

void Nuevo(QWidget* ventana, TextoRico& texto)
{
    if (GuardadoAntesDeReemplazar(ventana, texto, QStringLiteral("Guardar el archivo?")))
        texto.Limpia();
}

void Cortar(TextoRico& texto)
{
    QTextCursor c = texto.textCursor();
    if (!c.hasSelection())
        return;
    QApplication::clipboard()->setText(texto.TextoSeleccionado());
    c.removeSelectedText();
    texto.setTextCursor(c);
}

void Copiar(TextoRico& texto)
{
    if (texto.textCursor().hasSelection())
        QApplication::clipboard()->setText(texto.TextoSeleccionado());
}

void Pegar(TextoRico& texto)
{
    QTextCursor c = texto.textCursor();
    c.insertText(QApplication::clipboard()->text());
    texto.setTextCursor(c);
}

// A print that failed is said plainly: a missing or cut printout cannot
// pass for printed. A cancel says nothing.
void AvisaImpresionFallida(QWidget* ventana, const QString& ficheroPdf)
{
    Dialogo::Aviso(ventana, ficheroPdf.isEmpty()
                                ? QStringLiteral("No se pudo imprimir el documento en la impresora elegida")
                                : QStringLiteral("No se pudo escribir el documento ") + ficheroPdf);
}

void Imprimir(QWidget* ventana, TextoRico& texto, const QString& titulo)
{
    const std::unique_ptr<QPagedPaintDevice> dispositivo = CreaImpresoraSistema();
    if (!dispositivo) {
        Dialogo::Aviso(ventana, QStringLiteral("No se puede imprimir: ") + TextoFaltaImpresion());
        return;
    }
    QPagedPaintDevice& impresora = *dispositivo;
    const QTextCursor c = texto.textCursor();
    bool soloSeleccion = false;
    if (!Dialogo::EligeImpresora(ventana, impresora, c.hasSelection(), &soloSeleccion,
                                 titulo.isEmpty() ? Dialogo::kTituloImprimir : titulo))
        return;
    const QString ficheroPdf = FicheroPdf(impresora);
    bool impreso = false;
    if (soloSeleccion) {
        QTextDocument parte;
        parte.setDefaultFont(texto.document()->defaultFont());
        QTextCursor(&parte).insertFragment(c.selection());
        impreso = ImprimeDocumentoTexto(parte, impresora);
    } else if (const TextoCompacto* todo = texto.Completo()) {
        // A long text is laid out and printed a part at a time, away from
        // the window, and can be cancelled.
        const QTextOption opcion = texto.document()->defaultTextOption();
        if (!TrabajoConProgreso(ventana, QStringLiteral("Imprimiendo..."), [&](Progreso& progreso) {
                impreso = ImprimeTextoCompacto(*todo, opcion, impresora, &progreso);
            }))
            return;
    } else {
        impreso = texto.Imprime(impresora);
    }
    if (!impreso)
        AvisaImpresionFallida(ventana, ficheroPdf);
}

void Color(QWidget* ventana, TextoRico& texto)
{
    const QColor actual = texto.currentCharFormat().foreground().color();
    texto.ColorSeleccion(Dialogo::EligeColor(ventana, QStringLiteral("Seleccionar color para el texto"), actual));
}

} // namespace

QString FiltroArchivosTexto() { return FiltroDialogo(kListaArchivos); }

ResultadoGuardar GuardaTexto(QWidget* ventana, TextoRico& texto)
{
    int filtro = 1;
    const QString ruta = GuardarFicheroConExtension(ventana, QStringLiteral("Guardar Archivo"), QString(),
                                                    FiltroArchivosTexto(), &filtro);
    if (ruta.isEmpty())
        return ResultadoGuardar::Cancelado;
    QString error;
    bool escrito = false;
    if (const TextoCompacto* todo = texto.Completo()) {
        // A long text is written away from the window, and can be cancelled:
        // the file is then left as it was.
        if (!TrabajoConProgreso(ventana, QStringLiteral("Guardando el archivo..."), [&](Progreso& progreso) {
                escrito = filtro == kFiltroRtf ? todo->GuardaRtf(ruta, &error, &progreso)
                                               : todo->GuardaTextoPlano(ruta, &error, &progreso);
            }))
            return ResultadoGuardar::Cancelado;
    } else {
        escrito = filtro == kFiltroRtf ? texto.GuardaRtf(ruta, &error) : texto.GuardaTextoPlano(ruta, &error);
    }
    if (escrito)
        return ResultadoGuardar::Guardado;
    Dialogo::Mensaje(ventana, QStringLiteral("No se ha podido guardar el archivo \"%1\": %2").arg(ruta, error),
                     Dialogo::kTituloPrograma, Dialogo::Icono::Critico);
    return ResultadoGuardar::Fallido;
}

bool AbreTexto(QWidget* ventana, TextoRico& texto)
{
    // Opening replaces the text: a save asked for and not done stops here.
    if (!texto.Vacio() && !GuardadoAntesDeReemplazar(ventana, texto, QStringLiteral(" Guardar el archivo ?")))
        return false;
    const QString ruta =
        Dialogo::AbrirFichero(ventana, QStringLiteral("Abrir Archivo"), QString(), FiltroArchivosTexto());
    if (ruta.isEmpty())
        return false;
    return CargaFichero(texto, ruta);
}

std::array<QPushButton*, 11> CreaBarraTexto(QWidget* ventana, TextoRico& texto, QBoxLayout* fila,
                                            const QString& tituloImpresora)
{
    static const char* const kTitulos[11] = {"Nuevo", "Abrir",     "Guardar",   "Cortar",   "Copiar", "Pegar",
                                             "Negrita", "Italica", "Subrayado", "Imprimir", "Color"};
    std::array<QPushButton*, 11> botones{};
    for (int i = 0; i < 11; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kTitulos[i]), ventana);
        b->setObjectName(QStringLiteral("cmdOpcion_%1").arg(i));
        b->setAutoDefault(false);
        // The text keeps the focus and its selection while a button is used.
        b->setFocusPolicy(Qt::NoFocus);
        // On a small screen the buttons give up their spare width, never
        // their caption: the row then still has room for the window's own
        // buttons beside them.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
        QObject::connect(b, &QPushButton::clicked, ventana,
                         [ventana, &texto, i, tituloImpresora] { OrdenBarraTexto(ventana, texto, i, tituloImpresora); });
        fila->addWidget(b);
        botones[i] = b;
    }
    return botones;
}

void OrdenBarraTexto(QWidget* ventana, TextoRico& texto, int indice, const QString& tituloImpresora)
{
    switch (indice) {
    case 0: Nuevo(ventana, texto); break;
    case 1: AbreTexto(ventana, texto); break;
    case 2: GuardaTexto(ventana, texto); break;
    case 3: Cortar(texto); break;
    case 4: Copiar(texto); break;
    case 5: Pegar(texto); break;
    case 6: texto.InvierteNegrita(); break;
    case 7: texto.InvierteCursiva(); break;
    case 8: texto.InvierteSubrayado(); break;
    case 9: Imprimir(ventana, texto, tituloImpresora); break;
    case 10: Color(ventana, texto); break;
    default: break;
    }
}

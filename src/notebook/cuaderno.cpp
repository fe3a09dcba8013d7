#include "notebook/cuaderno.h"

#include "core/modelo.h"
#include "notebook/notebook.h"
#include "platform/progreso.h"
#include "platform/redactor_texto.h"
#include "platform/texto_compacto.h"
#include "platform/texto_rico.h"
#include "reports/informes_texto.h"

#include <QLocale>
#include <QThread>
#include <QTextCursor>
#include <QTextDocument>

#include <thread>

namespace {

constexpr double kPuntosEtiqueta = 10;
constexpr double kPuntosValor = 12;

} // namespace

QString TextoNumeroLocal(float valor)
{
    return TextoNumeroSistema(double(valor));
}

QString Etiqueta(const char* texto) { return QString(15, QLatin1Char(' ')) + QString::fromUtf8(texto); }

QString campo::SignoMoneda(const Cuaderno& c) { return c.m.SignoMoneda; }

void Cuaderno::AñadeSalto() { texto_.SaltoLinea(); }

void Cuaderno::AñadeTexto(const QString& texto) { texto_.Anade(texto); }

bool Cuaderno::Sigue()
{
    if (!progreso_)
        return true;
    progreso_->Avanza();
    return !progreso_->Cancelado();
}

void Cuaderno::FormatoEtiqueta()
{
    texto_.EstableceCursiva(true);
    texto_.EstableceTamaño(kPuntosEtiqueta);
}

void Cuaderno::FormatoValor()
{
    texto_.EstableceCursiva(false);
    texto_.EstableceTamaño(kPuntosValor);
}

void Cuaderno::FormatoNota()
{
    texto_.EstableceCursiva(true);
    texto_.EstableceTamaño(8);
}

void Cuaderno::AñadeEtiqueta(const QString& etiqueta)
{
    FormatoEtiqueta();
    texto_.Anade(etiqueta);
}

void Cuaderno::AñadeValor(const QString& valor)
{
    FormatoValor();
    texto_.Anade(valor);
}

void Cuaderno::AñadeCampo(const QString& etiqueta, const QString& valor)
{
    AñadeSalto();
    AñadeEtiqueta(etiqueta);
    AñadeValor(valor);
}

void Cuaderno::AbreApartado(const QString& titulo)
{
    AñadeSalto();
    AñadeSalto();
    AñadeTexto(titulo);
    AñadeSalto();
}

void Cuaderno::AñadeObservaciones(const QString& texto, int limite)
{
    FormatoValor();
    if (texto.size() > limite)
        texto_.Anade(texto.left(limite) + QLatin1Char('-') + texto.mid(limite));
    else
        texto_.Anade(texto);
}

void Cuaderno::Direccion(const QString& nombre)
{
    ultimoDestinatario_ = nombre;
    conDestinatario_ = true;
    for (const int fila : DestinatariosLlamados(nombre)) {
        const Destinatario& d = m.Destinatarios[fila];
        for (const LineaDestinatario& l : LineasDestinatario())
            if (!(d.*l.columna).isEmpty())
                AñadeCampo(Etiqueta(l.etiqueta), d.*l.columna);
    }
}

void Cuaderno::Termina()
{
    if (conDestinatario_)
        m.DestinatarioBloqueDatos = ultimoDestinatario_;
}

const Cuaderno::IndiceDestinatarios& Cuaderno::Destinatarios()
{
    // A record of the campaign names its recipient; looking each one up
    // among thousands of recipients would cost more than writing it.
    if (!destinatarios_) {
        for (int k = 1; k <= m.Destinatarios.Num(); ++k)
            propios_[m.Destinatarios[k].NombreDestinatario].append(k);
        destinatarios_ = &propios_;
    }
    return *destinatarios_;
}

const QVector<int>& Cuaderno::DestinatariosLlamados(const QString& nombre)
{
    static const QVector<int> ninguno;
    const IndiceDestinatarios& indice = Destinatarios();
    const auto it = indice.constFind(nombre);
    return it == indice.cend() ? ninguno : *it;
}

Cuaderno::Cuaderno(Modelo& m, TextoCompacto& texto, Progreso* progreso)
    : m(m), texto_(texto), compacto_(&texto), progreso_(progreso)
{
}

Cuaderno::Cuaderno(const Cuaderno& padre, TextoCompacto& texto)
    : m(padre.m), texto_(texto), progreso_(padre.progreso_), destinatarios_(padre.destinatarios_)
{
}

Cuaderno::~Cuaderno() = default;

void Cuaderno::PorRegistros(int registros, const std::function<void(Cuaderno&, int, int)>& escribe)
{
    constexpr int kRegistrosParte = 1000;
    const int partes = compacto_ ? std::min(std::max(1, QThread::idealThreadCount()), registros / kRegistrosParte) : 1;
    if (partes <= 1) {
        escribe(*this, 1, registros);
        return;
    }
    Destinatarios();
    const auto desde = [&](int parte) { return 1 + int(qint64(registros) * parte / partes); };
    // The parts after the first start where a record ends: in the value
    // format, aligned as now.
    struct Parte {
        std::unique_ptr<TextoCompacto> texto;
        std::unique_ptr<Cuaderno> cuaderno;
        QTextCharFormat supuesto;
    };
    std::vector<Parte> resto(size_t(partes - 1));
    const Qt::Alignment alineacion = compacto_->AlineacionActual();
    for (Parte& p : resto) {
        p.texto = std::make_unique<TextoCompacto>(compacto_->FormatoActual(), compacto_->Fuente());
        p.texto->EstableceAlineacion(alineacion);
        p.cuaderno.reset(new Cuaderno(*this, *p.texto));
        p.cuaderno->FormatoValor();
        p.supuesto = p.texto->FormatoActual();
    }
    std::vector<std::thread> hilos;
    for (int i = 1; i < partes; ++i)
        hilos.emplace_back([&, i] { escribe(*resto[size_t(i - 1)].cuaderno, desde(i), desde(i + 1) - 1); });
    escribe(*this, 1, desde(1) - 1);
    for (std::thread& h : hilos)
        h.join();
    for (int i = 1; i < partes; ++i) {
        if (progreso_ && progreso_->Cancelado())
            return;
        Parte& p = resto[size_t(i - 1)];
        if (compacto_->FormatoActual() == p.supuesto && compacto_->AlineacionActual() == alineacion) {
            compacto_->Anexa(std::move(*p.texto));
            if (p.cuaderno->conDestinatario_) {
                ultimoDestinatario_ = p.cuaderno->ultimoDestinatario_;
                conDestinatario_ = true;
            }
        } else {
            escribe(*this, desde(i), desde(i + 1) - 1);
        }
    }
}

QString LineaProducto(float cantidad, const QString& unidad, const QString& producto, float dosis,
                      const QString& unidadDosis, float plazo)
{
    QString linea = TextoNumero(cantidad) + QLatin1Char(' ') + unidad + QStringLiteral(" de ") + producto;
    if (dosis > 0)
        linea += QStringLiteral(" a dosis de") + TextoNumero(dosis) + QLatin1Char(' ') + unidadDosis;
    if (plazo > 0)
        linea += QStringLiteral("  P.S.:") + TextoNumero(plazo) + QStringLiteral(" días");
    return linea;
}

void EscribeProductos(Cuaderno& c, const ProductoCuaderno (&productos)[6], bool conCantidadCero)
{
    for (int k = 0; k < 6; ++k) {
        const ProductoCuaderno& p = productos[k];
        if (p.nombre.isEmpty() || (p.cantidad == 0 && !conCantidadCero))
            continue;
        c.AñadeCampo(Etiqueta("Producto ") + QString::number(k + 1) + QStringLiteral(": "),
                     LineaProducto(p.cantidad, p.unidad, p.nombre, p.dosis, p.unidadDosis, p.plazo));
    }
}

qint64 PasosCuaderno(const Modelo& m)
{
    // Each crop of the plan is a step of the crops, written when the crop
    // master has any.
    const qint64 cultivos = m.Cultivos.Num() > 0 ? m.CultivosCampaña.Num() : 0;
    return qint64(m.Parcelas.Num()) + cultivos + m.Maquinas.Num() + 2 * qint64(m.Asesores.Num()) + m.Tratamientos.Num()
        + m.Labores.Num() + m.Abonados.Num() + m.Riegos.Num() + m.Cosechas.Num() + m.Revisiones.Num()
        + m.Justificaciones.Num() + m.Ordenes.Num() + m.Partes.Num() + m.Plantaciones.Num()
        + m.Desinfecciones.Num() + m.Residuos.Num() + m.Estructurales.Num() + m.Rastrojos.Num()
        + m.Mantenimientos.Num() + m.Analisis.Num() + m.Actuaciones.Num();
}

namespace {

// The sections in their order.
void EscribeSecciones(Cuaderno& c)
{
    EscribeTituloEIndice(c);
    EscribeDatosExplotacion(c);
    EscribeParcelasYFincas(c);
    EscribeCultivos(c);
    EscribeMaquinariaYAsesores(c);
    EscribeTratamientos(c);
    EscribeTrabajosDeCampo(c);
    EscribeJustificacionesOrdenesYPartes(c);
    EscribeCondicionalidadYFirma(c);
    c.AñadeSalto();
    c.Termina();
}

} // namespace

bool EscribeCuaderno(Modelo& m, EscritorTexto& texto, Progreso* progreso)
{
    Cuaderno c(m, texto, progreso);
    EscribeSecciones(c);
    return !progreso || !progreso->Cancelado();
}

bool EscribeCuaderno(Modelo& m, TextoCompacto& texto, Progreso* progreso)
{
    Cuaderno c(m, texto, progreso);
    EscribeSecciones(c);
    return !progreso || !progreso->Cancelado();
}

void ListadoCuadernoBasico(Modelo& m, TextoRico& texto)
{
    // One edit block: a campaign of thousands of records is laid out once,
    // not once per append. Writing it is no edit the user could undo.
    QTextDocument* documento = texto.document();
    const bool deshacer = documento->isUndoRedoEnabled();
    documento->setUndoRedoEnabled(false);
    QTextCursor bloque(documento);
    bloque.beginEditBlock();
    RedactorTexto redactor(*documento, texto.FormatoActual());
    EscribeCuaderno(m, redactor, nullptr);
    bloque.endEditBlock();
    documento->setUndoRedoEnabled(deshacer);
}

std::unique_ptr<TextoCompacto> DocumentoCuaderno(Modelo& m, const QTextCharFormat& base, Progreso& progreso)
{
    progreso.Total(PasosCuaderno(m));
    auto texto = std::make_unique<TextoCompacto>(base);
    if (!EscribeCuaderno(m, *texto, &progreso))
        return nullptr;
    return texto;
}

#include "compliance/secciones_pi.h"

#include "base/textos.h"
#include "compliance/form_ges_justificacion.h"
#include "compliance/secciones_condicionalidad.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "masters/masters.h"
#include "platform/hoja_calculo.h"
#include "ventanas/seccion_tabla.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>

namespace {

constexpr Qt::Alignment kCentroPI = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kIzquierdaPI = Qt::AlignLeft | Qt::AlignVCenter;

// The stages and agents are edited in the masters' own editors, reached
// through their face; this stands for the editor the section opens on its
// selected row.
template <void (*Edita)(Modelo&, QWidget*)>
struct EditorMaestroPI {
    EditorMaestroPI(Modelo& m, QWidget* padre) : m_(m), padre_(padre) {}
    int exec()
    {
        Edita(m_, padre_);
        return 0;
    }
    Modelo& m_;
    QWidget* padre_;
};

// The spreadsheet of a list: widths in characters, alignments by range, and
// every grid row, the empty ones below the records included.
struct ExportacionPI {
    const char* nombre;
    std::vector<double> anchos;
    const char* titulos;             // the heading row's range
    const char* centradas;           // columns centred from row 2
    const char* generales;           // columns left general from row 2
};

// A master list of the hub: New and Edit through the masters' editors (the
// hub sets no caller number, the last caller's stays), Delete writing the
// master file at once, and its export button.
template <class T, void (*Nueva)(Modelo&, int, QWidget*), void (*Edita)(Modelo&, QWidget*)>
class SeccionMaestroPI : public SeccionTabla<T, EditorMaestroPI<Edita>> {
public:
    using Base = SeccionTabla<T, EditorMaestroPI<Edita>>;

    SeccionMaestroPI(QWidget* hub, Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla, const SeccionHub::Controles& c,
                     std::vector<ColumnaTabla<T>> columnas, bool (*graba)(Modelo&), QString textoEliminar,
                     const char* botonExcel, ExportacionPI exportacion)
        : Base(hub, m, ed, tabla, c, std::move(columnas), [graba](Modelo& mm) { graba(mm); },
               std::move(textoEliminar)),
          exportacion_(std::move(exportacion))
    {
        PintaSeccionPI(*this);
        excel_ = new QPushButton(QStringLiteral("Excel"), this->Barra());
        excel_->setObjectName(QString::fromUtf8(botonExcel));
        excel_->setToolTip(QStringLiteral("Exportar a excel"));
        excel_->setFlat(true);
        excel_->setEnabled(false);
        auto* capa = static_cast<QHBoxLayout*>(this->Barra()->layout());
        capa->insertWidget(capa->count() - 1, excel_);
        QObject::connect(excel_, &QPushButton::clicked, this, [this] { Exporta(); });
    }

    void ActivaBotones() override
    {
        Base::ActivaBotones();
        InformesSegunFilas(*this, this->NumRegistros() > 0);
        excel_->setEnabled(this->NumRegistros() > 0);
    }

protected:
    bool AbreNuevo(bool) override
    {
        Nueva(this->m_, 0, this->ventana_);
        return true;
    }

private:
    void Exporta()
    {
        using A = HojaCalculo::Alineacion;
        HojaCalculo hoja;
        hoja.Anchos = exportacion_.anchos;
        hoja.DeRejilla = this->Grid()->Textos();
        const QString filas = QString::number(this->Grid()->Filas());
        hoja.Alineaciones.push_back({QString::fromUtf8(exportacion_.titulos), A::Centro});
        for (const auto& [letras, alineacion] :
             {std::pair{exportacion_.centradas, A::Centro}, std::pair{exportacion_.generales, A::General}})
            for (const char* l = letras; *l; ++l)
                hoja.Alineaciones.push_back(
                    {QLatin1Char(*l) + QStringLiteral("2:") + QLatin1Char(*l) + filas, alineacion});
        ExportaHojaCalculo(this->Grid()->window(), hoja, this->m_.RutaPrograma + QStringLiteral("Exportaciones"),
                           QString::fromUtf8(exportacion_.nombre));
    }

    ExportacionPI exportacion_;
    QPushButton* excel_ = nullptr;
};

constexpr ColumnaLista AnchaPI(const char* cabecera, int ancho, Qt::Alignment a = kIzquierdaPI)
{
    return {cabecera, ancho, ancho, a};
}

template <class T>
ColumnaTabla<T> NumeroPI()
{
    return {{"   Nº", 700, 0, kCentroPI}, nullptr,
            [](const T&, const FilaTabla& f) { return QString::number(f.registro); }};
}

} // namespace

void PintaSeccionPI(SeccionHub& s)
{
    s.EstableceColorAnterior(kCianPI);
    QPalette p = s.Grid()->palette();
    p.setColor(QPalette::Base, kCianPI);
    s.Grid()->setPalette(p);
    QPalette b = s.BotonSeccion()->palette();
    b.setColor(QPalette::Button, kCianPI);
    s.BotonSeccion()->setPalette(b);
    s.BotonSeccion()->setAutoFillBackground(true);
}

QString TipoPlagaTexto(int tipo)
{
    static const char* const kTipos[] = {"Plaga", "Enfermedad", "Fisiopatía", "Mala hierba", "Fauna auxiliar"};
    return tipo >= 1 && tipo <= 5 ? QString::fromUtf8(kTipos[tipo - 1]) : QString();
}

SeccionHub* CreaSeccionFenologias(QWidget* hub, Modelo& m)
{
    SeccionHub::Controles c;
    c.seccion = 26;
    c.boton = "BotonFenologia";
    c.textoBoton = QStringLiteral("Estados fenológicos");
    c.grid = "GridFenologia";
    c.imagen = "ImageFenologia";
    c.titulo = QStringLiteral("ESTADOS FENOLÓGICOS DEL CULTIVO");
    c.informacion = QStringLiteral("Crear un registro propio de estados fenológicos según cultivos");
    c.nuevo = "NewFenologia";
    c.edita = "ModificarFenologia";
    c.elimina = "EliminarFenologia";
    c.imprime = "ImprimirFenologia";
    c.texto = "TextoFenologia";
    c.ayudaNuevo = QStringLiteral("Nueva fenologia");
    c.ayudaEdita = QStringLiteral("Editar fenologia");
    c.ayudaElimina = QStringLiteral("Eliminar fenologia");
    c.ayudaImprime = QStringLiteral("Imprimir estados fenológicos");
    using F = Fenologia;
    std::vector<ColumnaTabla<F>> columnas = {
        NumeroPI<F>(),
        {AnchaPI("                 Nombre fenología ", 3500), TextoCampo<&F::NombreFenologia>},
        {AnchaPI("         Cultivo ", 2000), TextoCampo<&F::CultivoFenologia>},
        {AnchaPI("                          Observaciones", 5000), TextoCampo<&F::ObservacionesFenologia>},
    };
    return new SeccionMaestroPI<F, NuevaFenologia, EditaFenologia>(
        hub, m, m.EdicionFenologia, m.Fenologias, c, std::move(columnas), GrabaFicheroFenologia,
        QStringLiteral("Confirmar la eliminación de esta categoría "), "BotonExcelFeno",
        {"Estados fenológicos", {8, 30, 20}, "A1:M1", "A", "BC"});
}

SeccionHub* CreaSeccionPlagas(QWidget* hub, Modelo& m)
{
    SeccionHub::Controles c;
    c.seccion = 27;
    c.boton = "BotonPlagas";
    c.textoBoton = QStringLiteral("Plagas y enfermedades");
    c.grid = "GridPlagas";
    c.imagen = "ImagePlagas";
    c.titulo = QStringLiteral("BASE DE DATOS DE PLAGAS, ENFERMEDADES, ETC.");
    c.informacion = QStringLiteral(
        "Crear un registro propio de plagas, enfermedades, fisiopatías, malas hierbas y enemigos naturales");
    c.nuevo = "NewPlagas";
    c.edita = "ModificarPlagas";
    c.elimina = "EliminarPlagas";
    c.imprime = "ImprimirPlagas";
    c.texto = "TextoPlagas";
    c.ayudaNuevo = QStringLiteral("Nueva plaga");
    c.ayudaEdita = QStringLiteral("Editar plaga");
    c.ayudaElimina = QStringLiteral("Eliminar plaga");
    c.ayudaImprime = QStringLiteral("Imprimir plagas");
    using P = Plaga;
    std::vector<ColumnaTabla<P>> columnas = {
        NumeroPI<P>(),
        {{" Agente externo", 1800, 0, kCentroPI}, [](const P& r) { return TipoPlagaTexto(r.TipoPlaga); }},
        {AnchaPI("            Nombre común", 3000), TextoCampo<&P::NombreComunPlaga>},
        {AnchaPI("          Nombre científico", 3000), TextoCampo<&P::NombreCientificoPlaga>},
        {AnchaPI("              Ficha agente", 3000), TextoCampo<&P::FichaPlaga>},
        {AnchaPI("                Ficha foto", 3000), TextoCampo<&P::FotoPlaga>},
        {AnchaPI("                          Observaciones", 5000), TextoCampo<&P::ObservacionesPlaga>},
    };
    return new SeccionMaestroPI<P, NuevaPlaga, EditaPlaga>(
        hub, m, m.EdicionPlaga, m.Plagas, c, std::move(columnas), GrabaFicheroPlagas,
        QStringLiteral("Confirmar la eliminación de este agente "), "BotonExcelPlagas",
        {"Plagas y enfermedades", {8, 20, 25, 30, 30, 30, 40}, "A1:F1", "AB", "CDEFG"});
}

namespace {

// Only the first 50 pest counts have room for insect lines: a 51st is refused.
class SeccionJustificacionesPI : public SeccionTabla<Justificacion, FormGesJustificacion> {
public:
    using Base = SeccionTabla<Justificacion, FormGesJustificacion>;
    SeccionJustificacionesPI(QWidget* hub, Modelo& m, const SeccionHub::Controles& c,
                             std::vector<ColumnaTabla<Justificacion>> columnas)
        : Base(hub, m, m.EdicionJustificacion, m.Justificaciones, c, std::move(columnas),
               [](Modelo& mm) {
                   PreparaRutaCampaña(mm);
                   GrabaFicheroJustificaciones(mm);
               },
               QStringLiteral("Confirmar la eliminación de esta justificación del tratamiento "))
    {
        PintaSeccionPI(*this);
    }

    void ActivaBotones() override
    {
        Base::ActivaBotones();
        InformesSegunFilas(*this, NumRegistros() > 0);
    }

protected:
    bool CreceTabla() override
    {
        if (NumRegistros() >= Justificacion::MaxConInsectos) {
            Dialogo::Aviso(ventana_,
                           QStringLiteral("Número de justificaciones excesivo. Consulte al distribuidor del programa"));
            return false;
        }
        return Base::CreceTabla();
    }
};

QString FechaJustificacionPI(const Justificacion& r)
{
    return TextoFechaOVacia(r.FechaJustificacion);
}

} // namespace

SeccionHub* CreaSeccionJustificaciones(QWidget* hub, Modelo& m)
{
    SeccionHub::Controles c;
    c.seccion = kSeccionJustificacionesPI;
    c.boton = "BotonJustificacion";
    c.textoBoton = QStringLiteral("Justificación tratamientos");
    c.grid = "GridJustificacion";
    c.imagen = "ImageJustificacion";
    c.titulo = QStringLiteral("CONTÉO DE INSECTOS Y JUSTIFICACIÓN DE LOS TRATAMIENTOS");
    c.informacion = QStringLiteral("Justificación de los tratamientos, contéos de plagas, etc.");
    c.nuevo = "NewJustificacion";
    c.edita = "ModificarJustificacion";
    c.copia = "CopiarJustificacion";
    c.elimina = "EliminarJustificacion";
    c.imprime = "ImprimirJustificacion";
    c.texto = "TextoJustificacion";
    c.ayudaNuevo = QStringLiteral("Nueva justificación");
    c.ayudaEdita = QStringLiteral("Editar justificación");
    c.ayudaCopia = QStringLiteral("Copiar justificación");
    c.ayudaElimina = QStringLiteral("Eliminar justificación");
    c.ayudaImprime = QStringLiteral("Imprimir justificación");
    using J = Justificacion;
    std::vector<ColumnaTabla<J>> columnas = {
        {{"     Fecha", 1200, 0, kCentroPI}, FechaJustificacionPI},
        {{"          Finca a justificar", 3000, 0, kIzquierdaPI}, TextoCampo<&J::FincaJustificacion>},
        {{"                     Cultivo", 3500, 0, kIzquierdaPI}, TextoCampo<&J::CultivoJustificacion>},
        {{"              Nombre fenología", 3500, 0, kIzquierdaPI}, TextoCampo<&J::FenologiaJustificacion>},
        {{"                            Obsevaciones", 5000, 0, kIzquierdaPI}, TextoCampo<&J::ObservacionesJustificacion>},
    };
    return new SeccionJustificacionesPI(hub, m, c, std::move(columnas));
}

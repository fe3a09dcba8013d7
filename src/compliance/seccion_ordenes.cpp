#include "compliance/seccion_ordenes.h"

#include "base/textos.h"
#include "compliance/compliance.h"
#include "compliance/form_ges_orden.h"
#include "compliance/secciones_condicionalidad.h"
#include "compliance/secciones_pi.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "statutory/statutory.h"
#include "ventanas/seccion_tabla.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr Qt::Alignment kCentroOrden = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kIzquierdaOrden = Qt::AlignLeft | Qt::AlignVCenter;

using O = Orden;

template <auto Campo>
QString CifraOrden(const O& r)
{
    return TextoNumeroSistema(double(r.*Campo));
}

constexpr ColumnaLista CentroOrden(const char* cabecera, int ancho)
{
    return {cabecera, ancho, 0, kCentroOrden};
}

// A left-aligned column that widens to its longest text past `umbral`.
constexpr ColumnaLista TextoOrdenCol(const char* cabecera, int ancho, int umbral = 0)
{
    return {cabecera, ancho, umbral, kIzquierdaOrden};
}

// Product line N of the list: name, quantity, unit, dose, dose unit, P.S.
template <QString O::*Producto, float O::*Cantidad, QString O::*Unidad, float O::*Dosis, QString O::*UnidadDosis,
          float O::*Ps>
void LineaListaOrden(std::vector<ColumnaTabla<O>>& c, const char* nombre, const char* cantidad, const char* dosis,
                     const char* ps)
{
    c.push_back({TextoOrdenCol(nombre, 3000), TextoCampo<Producto>});
    c.push_back({CentroOrden(cantidad, 1200), CifraOrden<Cantidad>});
    c.push_back({CentroOrden("Unidad", 800), TextoCampo<Unidad>});
    c.push_back({CentroOrden(dosis, 900), CifraOrden<Dosis>});
    c.push_back({CentroOrden("Unidad", 800), TextoCampo<UnidadDosis>});
    c.push_back({CentroOrden(ps, 800), CifraOrden<Ps>});
}

std::vector<ColumnaTabla<O>> ColumnasOrdenes()
{
    std::vector<ColumnaTabla<O>> c = {
        {CentroOrden("    Nº", 700), nullptr, [](const O&, const FilaTabla& f) { return QString::number(f.registro); }},
        {CentroOrden("     Fecha", 1200), [](const O& r) { return TextoFechaOVacia(r.FechaOrden); }},
        {TextoOrdenCol("Finca que recibe el tratamiento", 3100, 3100), TextoCampo<&O::FincaOrden>},
        {TextoOrdenCol("     Cultivo a controlar", 2500), TextoCampo<&O::CultivoOrden>},
        {TextoOrdenCol("            Variedad", 2500), TextoCampo<&O::VariedadOrden>},
        {TextoOrdenCol("      Estadio del cultivo", 2500), TextoCampo<&O::FenologiaOrden>},
        {TextoOrdenCol("         Plaga a tratar", 2500, 2500), TextoCampo<&O::PlagaOrden>},
        {CentroOrden("Volumen caldo", 1500), CifraOrden<&O::VolumenCaldoOrden>},
    };
    LineaListaOrden<&O::Producto1Orden, &O::Cantidad1Orden, &O::Unidad1Orden, &O::Dosis1Orden,
                    &O::UnidadDosis1Orden, &O::PlazoSeguridad1Orden>(c, "        Nombre producto 1", "Cantidad 1",
                                                                     " Dosis 1", " P.S. 1");
    LineaListaOrden<&O::Producto2Orden, &O::Cantidad2Orden, &O::Unidad2Orden, &O::Dosis2Orden,
                    &O::UnidadDosis2Orden, &O::PlazoSeguridad2Orden>(c, "        Nombre producto 2", "Cantidad 2",
                                                                     " Dosis 2", " P.S. 2");
    LineaListaOrden<&O::Producto3Orden, &O::Cantidad3Orden, &O::Unidad3Orden, &O::Dosis3Orden,
                    &O::UnidadDosis3Orden, &O::PlazoSeguridad3Orden>(c, "        Nombre producto 3", "Cantidad 3",
                                                                     " Dosis 3", " P.S. 3");
    LineaListaOrden<&O::Producto4Orden, &O::Cantidad4Orden, &O::Unidad4Orden, &O::Dosis4Orden,
                    &O::UnidadDosis4Orden, &O::PlazoSeguridad4Orden>(c, "        Nombre producto 4", "Cantidad 4",
                                                                     " Dosis 4", " P.S. 4");
    const std::vector<ColumnaTabla<O>> resto = {
        {TextoOrdenCol("   Asesor o técnico que emite la orden", 4000, 4000), TextoCampo<&O::TecnicoOrden>},
        {TextoOrdenCol("          Persona que recibe la orden", 4000, 4000), TextoCampo<&O::RecibidorOrden>},
        {TextoOrdenCol(" Aplicador responsable del tratamiento", 4000, 4000), TextoCampo<&O::AplicadorOrden>},
        {TextoOrdenCol("         Maquinaria utilizada", 3500, 3500), TextoCampo<&O::MaquinariaOrden>},
        {TextoOrdenCol("   Técnica de aplicación", 2500), TextoCampo<&O::TecnicaAplicacionOrden>},
        {TextoOrdenCol("Condiciones climatológicas", 2700, 3500), TextoCampo<&O::ClimaOrden>},
        {TextoOrdenCol("                Justificación del tratamiento", 5000, 5000),
         TextoCampo<&O::JustificacionOrden>},
        {TextoOrdenCol("          Otras observaciones del tratamiento", 5000, 5000),
         TextoCampo<&O::ObservacionesOrden>},
        {TextoOrdenCol("                     Alternativas no químicas", 5000, 5000),
         TextoCampo<&O::AlternativasOrden>},
        {TextoOrdenCol(" Suelta insecto beneficiosos 1", 3000, 3000), TextoCampo<&O::Fauna1Orden>},
        {CentroOrden(" Nº trampas 1", 1300), CifraOrden<&O::Trampas1Orden>},
        {TextoOrdenCol(" Suelta insecto beneficiosos 2", 3000, 3000), TextoCampo<&O::Fauna2Orden>},
        {CentroOrden(" Nº trampas 2", 1300), CifraOrden<&O::Trampas2Orden>},
    };
    c.insert(c.end(), resto.begin(), resto.end());
    return c;
}

// Besides the list's print button, which prints the list of orders, the
// section prints the selected order as its form.
class SeccionOrdenes : public SeccionTabla<Orden, FormGesOrden> {
public:
    template <class... A>
    SeccionOrdenes(A&&... a) : SeccionTabla(std::forward<A>(a)...)
    {
        imprimirOrden_ = BotonIcono(Barra(), "ImprimirOrden", QStringLiteral("Im"),
                                    QStringLiteral("Imprimir la orden de tratamiento"), 28);
        imprimirOrden_->setFlat(true);
        imprimirOrden_->setEnabled(false);
        static_cast<QHBoxLayout*>(Barra()->layout())->insertWidget(4, imprimirOrden_);
        QObject::connect(imprimirOrden_, &QPushButton::clicked, this, [this] { ImprimeOrden(); });
    }

    quint64 EstadoDatos() const override { return m_.Ordenes.Cambios(); }

    void ActivaBotones() override
    {
        SeccionTabla::ActivaBotones();
        InformesSegunFilas(*this, NumRegistros() > 0);
        imprimirOrden_->setEnabled(ed_.Seleccion >= 1 && ed_.Seleccion <= NumRegistros());
    }

protected:
    // New and Copy grow the orders as a treatment's order does.
    bool CreceTabla() override
    {
        if (DimensionaOrden(m_))
            return true;
        AvisaTablaLlenaCondicionalidad(ventana_, QStringLiteral("órdenes de tratamiento"));
        return false;
    }

private:
    void ImprimeOrden()
    {
        if (ed_.Seleccion < 1 || ed_.Seleccion > NumRegistros())
            return;
        ImprimeOrdenTratamiento(ventana_, m_);
        if (AlCerrarEditor)
            AlCerrarEditor();
    }

    QPushButton* imprimirOrden_ = nullptr;
};

} // namespace

SeccionHub* CreaSeccionOrdenes(QWidget* hub, Modelo& m)
{
    SeccionHub::Controles c;
    c.seccion = kSeccionOrdenes;
    c.boton = "BotonOrden";
    c.textoBoton = QStringLiteral("Orden de tratamiento");
    c.grid = "GridOrden";
    c.imagen = "ImageOrden";
    c.titulo = QStringLiteral("ÓRDENES DE TRATAMIENTOS");
    c.informacion = QStringLiteral("Emitir orden de tratamiento cuando esta justificado su aplicación");
    c.nuevo = "NewOrden";
    c.edita = "EditaOrden";
    c.copia = "CopiarOrden";
    c.elimina = "EliminarOrden";
    c.ayudaNuevo = QStringLiteral("Nueva orden de tratamiento");
    c.ayudaEdita = QStringLiteral("Editar orden de tratamiento");
    c.ayudaCopia = QStringLiteral("Copiar orden de tratamiento");
    c.ayudaElimina = QStringLiteral("Eliminar orden de tratamiento");
    c.imprime = "ImprimirFicha";
    c.ayudaImprime = QStringLiteral("Imprimir ficha");
    c.texto = "TextoOrden";
    auto* s = new SeccionOrdenes(
        hub, m, m.EdicionOrden, m.Ordenes, c, ColumnasOrdenes(),
        [](Modelo& mm) {
            PreparaRutaCampaña(mm);
            GrabaFicheroOrdenes(mm);
        },
        QStringLiteral("Confirmar la eliminación de este apunte de orden de tratamiento "));
    PintaSeccionPI(*s);
    return s;
}

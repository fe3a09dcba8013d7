#include "compliance/secciones_condicionalidad.h"

#include "compliance/columnas_condicionalidad.h"
#include "compliance/form_ges_actuaciones.h"
#include "compliance/form_ges_desinfeccion.h"
#include "compliance/form_ges_estructurales.h"
#include "compliance/form_ges_mantenimiento.h"
#include "compliance/form_ges_plantacion.h"
#include "compliance/form_ges_rastrojos.h"
#include "compliance/form_ges_residuos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"

#include <QHash>
#include <QPalette>
#include <QPushButton>

namespace {

// The campaign file of a list, written after a deletion.
template <bool (*Graba)(Modelo&)>
void GrabaCondicionalidad(Modelo& m)
{
    PreparaRutaCampaña(m);
    Graba(m);
}

// A list of the hub over one table: light blue, and the section's deletion
// question.
template <class T, class Editor>
class SeccionCondicionalidad : public SeccionTabla<T, Editor> {
public:
    using Base = SeccionTabla<T, Editor>;

    SeccionCondicionalidad(QWidget* hub, Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla,
                           const SeccionHub::Controles& c, std::vector<ColumnaTabla<T>> columnas,
                           typename Base::Escritor graba, const char* texto, const char* entradas)
        : Base(hub, m, ed, tabla, c, std::move(columnas), std::move(graba),
               QStringLiteral("Confirmar la eliminación de este apunte sobre ") + QString::fromUtf8(texto)),
          entradas_(QString::fromUtf8(entradas))
    {
        this->EstableceColorAnterior(kAzulCondicionalidad);
        QPalette p = this->Grid()->palette();
        p.setColor(QPalette::Base, kAzulCondicionalidad);
        this->Grid()->setPalette(p);
        QPalette b = this->BotonSeccion()->palette();
        b.setColor(QPalette::Button, kAzulCondicionalidad);
        this->BotonSeccion()->setPalette(b);
        this->BotonSeccion()->setAutoFillBackground(true);
    }

    void ActivaBotones() override
    {
        Base::ActivaBotones();
        InformesSegunFilas(*this, this->NumRegistros() > 0);
    }

protected:
    // New on a table at its last row says why nothing opens.
    void TablaLlena() override { AvisaTablaLlenaCondicionalidad(this->ventana_, entradas_); }

private:
    QString entradas_;
};

// The planting list also shows the variety of the crop in the crop master
// and the area of the place, which it brings up to date in the table (one
// pass before the texts, which only read the records); its stamp joins those
// of the three tables they come from.
class SeccionPlantacion : public SeccionCondicionalidad<Plantacion, FormGesPlantacion> {
public:
    using SeccionCondicionalidad::SeccionCondicionalidad;

    quint64 EstadoDatos() const override
    {
        // Every stamp is the last of one program-wide count: the largest
        // moves whenever any of them does.
        return qMax(qMax(m_.Plantaciones.Cambios(), m_.Cultivos.Cambios()),
                    qMax(m_.Parcelas.Cambios(), m_.Fincas.Cambios()));
    }

    void Rellena() override
    {
        ActualizaPlantaciones();
        SeccionCondicionalidad::Rellena();
    }

private:
    // The first row of each name, as the searches from the first find it.
    template <class X>
    static QHash<QString, int> Primeras(const Tabla<X>& t, QString X::*nombre)
    {
        QHash<QString, int> h;
        h.reserve(t.Num());
        for (int i = t.Num(); i >= 1; --i)
            h.insert(t[i].*nombre, i);
        return h;
    }

    // A record whose crop, sector or farm is no longer there keeps what it
    // was last given.
    void ActualizaPlantaciones()
    {
        const QHash<QString, int> cultivos = Primeras(m_.Cultivos, &Cultivo::NombreCultivo);
        const QHash<QString, int> parcelas = Primeras(m_.Parcelas, &Parcela::NombreParcela);
        const QHash<QString, int> fincas = Primeras(m_.Fincas, &Finca::NombreFinca);
        for (int i = 1; i <= m_.Plantaciones.Num(); ++i) {
            Plantacion& r = m_.Plantaciones[i];
            if (const int c = cultivos.value(r.CultivoPlantacion))
                r.VariedadPlantacion = m_.Cultivos[c].VariedadCultivo;
            if (r.PorParcelaPlantacion != 0) {
                if (const int p = parcelas.value(r.FincaPlantacion))
                    r.SuperficiePlantacion = m_.Parcelas[p].SuperficieUtilParcela;
            } else if (const int f = fincas.value(r.FincaPlantacion)) {
                r.SuperficiePlantacion = m_.Fincas[f].SuperficieFinca;
            }
        }
    }
};

// What tells the seven lists apart, in the order of their buttons; the
// tooltips are the program's own.
struct DatosSeccionCondicionalidad {
    const char* boton;
    const char* textoBoton;
    const char* grid;
    const char* imagen;
    const char* nuevo;
    const char* edita;
    const char* copia;
    const char* elimina;
    const char* imprime;
    const char* texto;
    const char* titulo;
    const char* informacion;
    const char* ayudas[5];
};

const DatosSeccionCondicionalidad kSeccionesCondicionalidad[kNumSeccionesCondicionalidad] = {
    {"BotonPlantacion", "Plantación/sie.", "GridPlantacion", "ImagePlantacion", "NewPlantacion",
     "EditarPlantacion", "CopiarPlantacion", "EliminarPlantacion", "ImprimirPlantacion", "TextoPlantacion",
     "Plantación o siembra",
     "Plantaciones y siembras de la campaña: finca o sector, cultivo, vivero de procedencia, plantones o semilla.",
     {"Nueva plantación", "Editar plantación", "Copiar plantación", "Eliminar plantación", "Imprimir plantación"}},
    {"BotonMantenimiento", "Mantenimiento", "GridMantenimiento", "ImageMantenimiento", "NewMantenimiento",
     "EditarMantenimiento", "CopiarMantenimiento", "EliminarMantenimiento", "ImprimirMantenimiento",
     "TextoMantenimiento", "Mantenimiento/revisión de equipos e instalaciones",
     "Mantenimiento y revisiones de la maquinaria, los equipos y las instalaciones de la explotación.",
     {"Nuevo mantenimiento", "Editar mantenimiento", "Copiar mantenimiento", "Eliminar mantenimiento",
      "Imprimir mantenimiento"}},
    {"BotonDesinfeccion", "Limpieza, DDD", "GridDesinfeccion", "ImageDesinfeccion", "NewDesinfeccion",
     "EditarDesinfeccion", "CopiarDesinfeccion", "EliminarDesinfeccion", "ImprimirDesinfeccion",
     "TextoDesinfeccion", "Limpieza, D.D.D",
     "Limpieza, desinfección, desinsectación y desratización de locales y equipos.",
     {"Nueva Limpieza, desinfeccion", "Editar limpieza, desinfección", "Copiar limpieza, desinfección",
      "Eliminar limpieza, desinfección", "Imprimir limpieza, desinfección"}},
    {"BotonEstructurales", "Elementos de estructura", "GridEstructurales", "ImageEstructurales",
     "NewEstructurales", "EditarEstructurales", "CopiarEstructurales", "EliminarEstructurales",
     "ImprimirEstructurales", "TextoEstructurales", "Mantenimiento de elementos estructurales",
     "Actuaciones sobre los elementos estructurales del paisaje: creación, mantenimiento, modificación o "
     "eliminación.",
     {"Nueva elementos estructurales", "Editar  elementos estructurales", "Copiar  elementos estructurales",
      "Eliminar  elementos estructurales", "Imprimir elementos estructurales"}},
    {"BotonRastrojos", "Gestión de malezas", "GridRastrojos", "ImageRastrojos", "NewRastrojos", "EditarRastrojos",
     "CopiarRastrojos", "EliminarRastrojos", "ImprimirRastrojos", "TextoRastrojos",
     "Gestión de malezas y restos de cosecha", "Tratamiento de rastrojos, malezas y restos de poda y de cosecha.",
     {"Nueva gestión de rastrojos", "Editar  gestión de rastrojos", "Copiar  gestión de rastrojos",
      "Eliminar gestión de rastrojos", "Imprimir gestión de rastrojos"}},
    {"BotonResiduos", "Gestión de residuos", "GridResiduos", "ImageResiduos", "NewResiduos", "EditarResiduos",
     "CopiarResiduos", "EliminarResiduos", "ImprimirResiduos", "TextoResiduos", "Gestión de residuos generados",
     "Residuos generados en la explotación y empresa que los gestiona, con su factura o albarán.",
     {"Nueva gestión de reisduos", "Editar  gestión de reisduos", "Copiar gestión de reisduos",
      "Eliminar  gestión de reisduos", "Imprimir  gestión de reisduos"}},
    {"BotonActuaciones", "Otras actuaciones", "GridActuaciones", "ImageActuaciones", "NewActuaciones",
     "EditarActuaciones", "CopiarActuaciones", "EliminarActuaciones", "ImprimirActuaciones", "TextoActuaciones",
     "Otras actuaciones medioambientales",
     "Otras actuaciones medioambientales realizadas en las fincas o sectores.",
     {"Nueva otras actuaciones medioambientales", "Editar  otras actuaciones medioambientales",
      "Copiar  otras actuaciones medioambientales", "Eliminar  otras actuaciones medioambientales",
      "Imprimir otras actuaciones medioambientales"}},
};

SeccionHub::Controles ControlesCondicionalidad(int indice)
{
    const DatosSeccionCondicionalidad& d = kSeccionesCondicionalidad[indice - 1];
    SeccionHub::Controles c;
    c.seccion = kPrimeraSeccionCondicionalidad + indice - 1;
    c.boton = d.boton;
    c.textoBoton = QString::fromUtf8(d.textoBoton);
    c.grid = d.grid;
    c.imagen = d.imagen;
    c.titulo = QString::fromUtf8(d.titulo);
    c.informacion = QString::fromUtf8(d.informacion);
    c.nuevo = d.nuevo;
    c.edita = d.edita;
    c.copia = d.copia;
    c.elimina = d.elimina;
    c.imprime = d.imprime;
    c.texto = d.texto;
    c.ayudaNuevo = QString::fromUtf8(d.ayudas[0]);
    c.ayudaEdita = QString::fromUtf8(d.ayudas[1]);
    c.ayudaCopia = QString::fromUtf8(d.ayudas[2]);
    c.ayudaElimina = QString::fromUtf8(d.ayudas[3]);
    c.ayudaImprime = QString::fromUtf8(d.ayudas[4]);
    return c;
}

template <class T, class Editor>
SeccionHub* Crea(QWidget* hub, Modelo& m, EstadoEdicion& ed, Tabla<T>& t, int indice,
                 std::vector<ColumnaTabla<T>> columnas, void (*graba)(Modelo&), const char* texto,
                 const char* entradas)
{
    return new SeccionCondicionalidad<T, Editor>(hub, m, ed, t, ControlesCondicionalidad(indice),
                                                 std::move(columnas), graba, texto, entradas);
}

} // namespace

SeccionHub* CreaSeccionCondicionalidad(QWidget* hub, Modelo& m, int indice)
{
    switch (indice) {
    case 1:
        return new SeccionPlantacion(hub, m, m.EdicionPlantacion, m.Plantaciones, ControlesCondicionalidad(1),
                                     ColumnasPlantacion(), GrabaCondicionalidad<GrabaFicheroPlantaciones>,
                                     "plantación o siembra ", "plantaciones o siembras");
    case 2:
        return Crea<Mantenimiento, FormGesMantenimiento>(hub, m, m.EdicionMantenimiento, m.Mantenimientos, 2,
                                                         ColumnasMantenimiento(),
                                                         GrabaCondicionalidad<GrabaFicheroMantenimientos>,
                                                         "mantenimiento o revisión ", "mantenimientos o revisiones");
    case 3:
        return Crea<Desinfeccion, FormGesDesinfeccion>(hub, m, m.EdicionDesinfeccion, m.Desinfecciones, 3,
                                                       ColumnasDesinfeccion(),
                                                       GrabaCondicionalidad<GrabaFicheroDesinfecciones>,
                                                       "limpieza o desinfeccion ", "limpiezas o desinfecciones");
    case 4:
        return Crea<Estructural, FormGesEstructurales>(hub, m, m.EdicionEstructural, m.Estructurales, 4,
                                                       ColumnasEstructurales(),
                                                       GrabaCondicionalidad<GrabaFicheroEstructurales>,
                                                       "limpieza o Estructurales ",
                                                       "actuaciones sobre elementos estructurales");
    case 5:
        return Crea<Rastrojo, FormGesRastrojos>(hub, m, m.EdicionRastrojo, m.Rastrojos, 5, ColumnasRastrojos(),
                                                GrabaCondicionalidad<GrabaFicheroRastrojos>, "limpieza o Rastrojos ",
                                                "gestiones de malezas y rastrojos");
    case 6:
        return Crea<Residuo, FormGesResiduos>(hub, m, m.EdicionResiduo, m.Residuos, 6, ColumnasResiduos(),
                                              GrabaCondicionalidad<GrabaFicheroResiduos>, "limpieza o Residuos ",
                                              "gestiones de residuos");
    case 7:
        return Crea<Actuacion, FormGesActuaciones>(hub, m, m.EdicionActuacion, m.Actuaciones, 7,
                                                   ColumnasActuaciones(),
                                                   GrabaCondicionalidad<GrabaFicheroActuaciones>,
                                                   "limpieza o Actuaciones ",
                                                   "otras actuaciones medioambientales");
    }
    return nullptr;
}

void InformesSegunFilas(SeccionHub& s, bool hayFilas)
{
    if (QPushButton* b = s.BotonImprime())
        b->setEnabled(hayFilas && s.AlImprimir);
    if (QPushButton* b = s.BotonTexto())
        b->setEnabled((hayFilas || s.TextoSinRegistros) && s.AlTexto);
}

void AvisaTablaLlenaCondicionalidad(QWidget* ventana, const QString& entradas)
{
    AvisaTablaLlena(ventana, entradas + QStringLiteral(" en esta campaña"));
}

qint16& ModificadoCondicionalidad(Modelo& m, int indice)
{
    EstadoEdicion* const ediciones[kNumSeccionesCondicionalidad] = {
        &m.EdicionPlantacion, &m.EdicionMantenimiento, &m.EdicionDesinfeccion, &m.EdicionEstructural,
        &m.EdicionRastrojo,   &m.EdicionResiduo,       &m.EdicionActuacion};
    return ediciones[qBound(1, indice, kNumSeccionesCondicionalidad) - 1]->Modificado;
}

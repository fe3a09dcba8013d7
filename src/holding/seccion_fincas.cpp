// The farms of the holding hub: the farms of the current holding with their
// member plots, one column per member position of the largest farm, and the
// commands to add, edit and delete farms in the farm editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "holding/form_ges_finca.h"
#include "holding/seccion_explotacion.h"
#include "work/work.h"

#include <QHash>


namespace {

constexpr int kColumnasFijas = 4;

// The farm's own columns; one column per member follows, the first narrower
// than the rest and the only one aligned.
const ColumnaLista kColumnaFincas[kColumnasFijas] = {
    {"   Nº", 700, 0, Qt::AlignHCenter},
    {"                  Denominación ", 3500, 3500, Qt::AlignLeft},
    {"   Explotación a la que pertenece ", 3500, 3500, Qt::AlignLeft},
    {" Superficie útil", 1560, 0, Qt::AlignHCenter},
};
constexpr int kAnchoPrimerMiembro = 4460;
constexpr int kAnchoMiembro = 5000;

// A Single in the system's own number format, as the farms list shows areas.
QString TextoSistema(float valor)
{
    return TextoNumeroSistema(double(valor));
}

int Miembros(const Finca& f)
{
    return qBound(0, int(f.NumParcelasFinca), int(Finca::MaxParcelas));
}

SeccionHub::Controles ControlesFincas()
{
    SeccionHub::Controles c;
    c.seccion = 3;
    c.boton = "BotonGruposParcelas";
    c.textoBoton = QStringLiteral("Agrupación de sectores");
    c.grid = "GridGrupos";
    c.imagen = "ImageFincas";
    c.titulo = QStringLiteral("LISTADO DE GRUPOS DE PARCELAS O FINCAS");
    c.informacion = QStringLiteral(
        "Crear grupos de parcelas o recintos de la explotación seleccionada que se pueden distinguir por diferente "
        "cultivo, sector, etc. para posteriormente asociar a gastos e ingresos");
    c.nuevo = "NewFinca";
    c.edita = "EditaFinca";
    c.elimina = "EliminarFinca";
    c.imprime = "ImprimirFinca";
    c.texto = "TextoFinca";
    c.ayudaNuevo = QStringLiteral("Nueva finca/grupo parcelas");
    c.ayudaEdita = QStringLiteral("Editar finca/grupo parcelas");
    c.ayudaElimina = QStringLiteral("Eliminar finca/grupo parcelas");
    c.ayudaImprime = QStringLiteral("Imprimir fincas/grupos de parcelas");
    return c;
}

// The list heads and fills its member columns itself; New, Edit and Delete
// are the table section's.
class SeccionFincas : public SeccionDeExplotacion<Finca, FormGesFinca> {
public:
    SeccionFincas(FormGesExplotacion& hub, Modelo& m)
        : SeccionDeExplotacion(hub, m, m.EdicionFinca, m.Fincas, ControlesFincas(), {},
                               [](Modelo& m) {
                                   PreparaRutaExplotacion(m);
                                   GrabaFicheroFincas(m);
                               },
                               QStringLiteral("Confirmar la eliminación de esta finca "), kFincasNoCaben)
    {
    }

    void Alinea() override
    {
        AlineaColumnas(kColumnaFincas, kColumnasFijas);
        Grid()->AlineaColumna(kColumnasFijas, Qt::AlignLeft);
    }

    void Cabecera() override
    {
        Rejilla* g = Grid();
        const FilasGuardadas<Finca> fincas = Guardadas();
        int mayor = 0;
        for (int i = 1; i <= fincas.Num(); ++i)
            mayor = qMax(mayor, Miembros(fincas[i]));
        // One column more than the largest farm needs.
        const int columnas = mayor + kColumnasFijas + 1;
        CabeceraColumnas(kColumnaFincas, kColumnasFijas, columnas);
        g->AnchoColumna(kColumnasFijas, kAnchoPrimerMiembro);
        for (int c = kColumnasFijas + 1; c < columnas; ++c)
            g->AnchoColumna(c, kAnchoMiembro);
        if (fincas.Num() > 0)
            for (int c = kColumnasFijas; c < columnas; ++c)
                g->EstableceTexto(0, c, QStringLiteral("                               Parcela ")
                                            + TextoNumero(c - kColumnasFijas + 1) + QStringLiteral("º"));
    }

    // The areas are summed afresh from the campaign's plots as memory holds
    // them: every activation rebuilds.
    quint64 EstadoDatos() const override { return 0; }
    // A farm or a plot stored by another window shows at once.
    quint64 EstadoTablas() const override { return qMax(m_.Fincas.Cambios(), m_.Parcelas.Cambios()); }

    void Rellena() override
    {
        // The area follows the current campaign's plots; the file keeps the
        // old one until a farm command writes it.
        const QHash<QString, float> superficies = SuperficiesParcelas();
        for (Finca& f : m_.Fincas)
            f.SuperficieFinca = Superficie(f, superficies);
        RellenaTextos(
            Guardadas().Num(),
            [this](int i, int c) {
                const FilasGuardadas<Finca> fincas = Guardadas();
                return i <= fincas.Num() ? CeldaFinca(fincas[i], i, c) : QString();
            },
            kColumnaFincas, kColumnasFijas);
    }

protected:
    // The fixed columns, then the farm's members one a column.
    static QString CeldaFinca(const Finca& f, int i, int c)
    {
        switch (c) {
        case 0: return TextoNumero(i);
        case 1: return f.NombreFinca;
        case 2: return f.ExplotacionFinca;
        case 3: return TextoSistema(f.SuperficieFinca);
        default: break;
        }
        const int j = c - kColumnasFijas + 1;
        return j >= 1 && j <= Miembros(f) ? f.ParcelasFinca[size_t(j)].NombreParcelaFinca : QString();
    }

    // The useful area of the first campaign plot of each name, gathered once
    // a fill, so that every member is looked up once.
    QHash<QString, float> SuperficiesParcelas() const
    {
        QHash<QString, float> superficies;
        for (const Parcela& p : m_.Parcelas)
            if (!superficies.contains(p.NombreParcela))
                superficies.insert(p.NombreParcela, p.SuperficieUtilParcela);
        return superficies;
    }

    // Each member counts the first campaign plot of its name; a member that
    // the campaign does not have adds nothing. Added up in double precision:
    // in single precision 40 plots of 1.3 ha would make 51.99998.
    float Superficie(const Finca& f, const QHash<QString, float>& superficies) const
    {
        double suma = 0;
        for (int j = 1; j <= Miembros(f); ++j)
            suma += superficies.value(f.ParcelasFinca[size_t(j)].NombreParcelaFinca, 0.0f);
        return float(suma);
    }

    bool PuedeEliminar(int fila) override
    {
        // Book entries of the current campaign that name the farm: advice
        // only, the user may still delete it.
        const QString& nombre = m_.Fincas[fila].NombreFinca;
        if (m_.CampañaActual > 0 && !nombre.isEmpty())
            for (const Apunte& a : m_.Apuntes)
                if (a.CampañaApunte == m_.CampañaActual && a.FincaApunte == nombre) {
                    Dialogo::Aviso(ventana_, QStringLiteral("Existen gastos e ingresos asociados a la campaña actual. "
                                                            "No es congruente eliminar la finca si existen gastos o "
                                                            "ingresos asociados"));
                    break;
                }
        return true;
    }

    // The programmes of every campaign are written without the farm first,
    // apart, and take its place only once its own deletion is stored: a
    // cancel of that long write leaves the farm and every file as they were.
    void EliminaRegistro(int fila) override
    {
        ProgramacionRehecha programas(m_, CambioLugares::FincaQuitada(m_, fila));
        if (!programas.PreparaConProgreso(ventana_) || !EliminaYGraba(fila))
            return;
        GrabaDependientes(QStringLiteral("La finca se ha eliminado, pero no se ha podido grabar la programación "
                                         "semanal sin ella: los programas de las fincas pueden haber quedado "
                                         "descolocados."),
                          [&] { programas.Coloca(); });
    }
};

} // namespace

SeccionHub* CreaSeccionFincas(FormGesExplotacion& hub, Modelo& m)
{
    return new SeccionFincas(hub, m);
}

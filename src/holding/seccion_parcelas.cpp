// The plots of the holding hub: the current campaign's plots, one grid row
// per SIGPAC enclosure, and the commands to add, copy, edit and delete plots
// in the plot editor. Deleting a plot also takes it out of the farms and the
// crop plan that list it, once the user has agreed to all of it.

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "holding/form_ges_parcelas.h"
#include "holding/seccion_explotacion.h"
#include "work/work.h"

#include <QApplication>
#include <QPalette>

#include <vector>

namespace {

// A Single in the system's own number format, as the list shows areas and
// flows.
QString TextoSistemaParcelas(float valor)
{
    return TextoNumeroSistema(double(valor));
}

// Integers of the list carry one leading blank.
QString TextoEntero(int valor)
{
    return QLatin1Char(' ') + QString::number(valor);
}

int Recintos(const Parcela& p)
{
    return qBound(0, int(p.NumRecintosParcela), Parcela::MaxRecintos);
}

SeccionHub::Controles ControlesParcelas()
{
    SeccionHub::Controles c;
    c.seccion = 2;
    c.boton = "BotonParcelas";
    c.textoBoton = QStringLiteral("Parcelas  sectores de riego");
    c.grid = "GridParcelas";
    c.imagen = "ImageParcelas";
    c.titulo = QStringLiteral("LISTADO DE PARCELAS CATASTRALES Y RECINTOS SEGÚN SIGPAC");
    c.informacion =
        QStringLiteral("Dar de alta todas las parcelas y recintos según SigPac de la explotación seleccionada");
    c.nuevo = "NewParcelas";
    c.edita = "EditaParcela";
    c.copia = "CopiaParcelas";
    c.elimina = "EliminarParcelas";
    c.imprime = "ImprimirParcelas";
    c.texto = "TextoParcelas";
    c.ayudaNuevo = QStringLiteral("Nueva parcela");
    c.ayudaEdita = QStringLiteral("Editar parcela");
    c.ayudaCopia = QStringLiteral("Copiar parcela");
    c.ayudaElimina = QStringLiteral("Eliminar parcela");
    c.ayudaImprime = QStringLiteral("Imprimir parcelas");
    return c;
}

const QString kConApuntes = QStringLiteral(
    "No se puede eliminar esta parcela de cultivo porque existen gastos e ingresos asociados a la campaña actual. "
    "Elimine primero los apuntes de gastos e ingresos asociados.");
const QString kEnFinca = QStringLiteral(
    "! Atención¡ esta parcela esta incluida en una finca o grupo de parcelas, por lo tanto tiene la opción de "
    "eliminarla igualmente del grupo");
const QString kEnCultivo = QStringLiteral(
    "! Atención¡ esta parcela esta incluida como componente de un cultivo de la campaña, por lo tanto tiene la "
    "opción de eliminarla igualmente del cultivo");
// The plot is gone, but a file that named it could not be written.
const QString kDependientesParcela = QStringLiteral(
    "La parcela se ha eliminado, pero no se han podido grabar todos los cambios que la quitan de la programación "
    "semanal, de las fincas y de los cultivos de la campaña: esos datos pueden seguir nombrándola.");

// The first member of a farm, or plot of a crop, with that name (0 = none).
int MiembroFinca(const Finca& f, const QString& nombre)
{
    const int n = qBound(0, int(f.NumParcelasFinca), Finca::MaxParcelas);
    for (int j = 1; j <= n; ++j)
        if (f.ParcelasFinca[size_t(j)].NombreParcelaFinca == nombre)
            return j;
    return 0;
}

int MiembroCultivo(const CultivoCampaña& c, int fila, const QString& nombre)
{
    const int n = qBound(0, int(c.NumParcelasCultivoCampaña), CultivoCampaña::CapacidadParcelas(fila));
    for (int j = 1; j <= n; ++j)
        if (c.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña == nombre)
            return j;
    return 0;
}

const RecintoParcela& RecintoDeFila(const Parcela& p, const FilaTabla& f)
{
    return p.RecintosParcela[size_t(f.parte)];
}

// The plot's own columns show on its first enclosure row, the enclosure's
// on every row. Free-text columns take their longest text past their
// threshold (the term's column may thus also narrow below its default).
const std::vector<ColumnaTabla<Parcela>> kColumnasListaParcelas = {
    {{" Orden", 850, 0, Qt::AlignHCenter}, nullptr,
     [](const Parcela&, const FilaTabla& f) { return f.parte == 1 ? TextoEntero(f.registro) : QString(); }},
    {{"   Denominación de parcela", 2800, 2800, Qt::AlignLeft},
     [](const Parcela& p) { return p.NombreParcela; }},
    {{"Superf. útil", 1200, 0, Qt::AlignHCenter},
     [](const Parcela& p) { return TextoSistemaParcelas(p.SuperficieUtilParcela); }},
    {{"Caudal riego", 1300, 0, Qt::AlignHCenter},
     [](const Parcela& p) { return TextoSistemaParcelas(p.CaudalParcela); }},
    {{" C.Prov.", 850, 0, Qt::AlignHCenter}, nullptr,
     [](const Parcela& p, const FilaTabla& f) {
         return TextoEntero(RecintoDeFila(p, f).ProvinciaRecintoParcela);
     }},
    {{" C.Munc.", 900, 0, Qt::AlignHCenter}, nullptr,
     [](const Parcela& p, const FilaTabla& f) {
         return TextoEntero(RecintoDeFila(p, f).MunicipioRecintoParcela);
     }},
    {{"  Polg. ", 800, 0, Qt::AlignHCenter}, nullptr,
     [](const Parcela& p, const FilaTabla& f) {
         return TextoEntero(RecintoDeFila(p, f).PoligonoRecintoParcela);
     }},
    {{"Parcela ", 850, 0, Qt::AlignHCenter}, nullptr,
     [](const Parcela& p, const FilaTabla& f) {
         return TextoEntero(RecintoDeFila(p, f).ParcelaRecintoParcela);
     }},
    {{"Recinto ", 850, 0, Qt::AlignHCenter}, nullptr,
     [](const Parcela& p, const FilaTabla& f) {
         return TextoEntero(RecintoDeFila(p, f).NumeroRecintoParcela);
     }},
    {{"Sup. SigPac", 1200, 0, Qt::AlignHCenter}, nullptr,
     [](const Parcela& p, const FilaTabla& f) {
         return TextoSistemaParcelas(RecintoDeFila(p, f).SuperficieRecintoParcela);
     }},
    {{"Pendiente", 1100, 0, Qt::AlignHCenter}, nullptr,
     [](const Parcela& p, const FilaTabla& f) {
         return TextoSistemaParcelas(RecintoDeFila(p, f).PendienteRecintoParcela);
     }},
    {{"Uso del suelo", 1400, 0, Qt::AlignLeft}, nullptr,
     [](const Parcela& p, const FilaTabla& f) { return RecintoDeFila(p, f).UsoRecintoParcela; }},
    {{"      Término Municipal", 2600, 2000, Qt::AlignLeft},
     [](const Parcela& p) { return p.TerminoParcela; }},
    {{"                 Paraje", 2600, 2600, Qt::AlignLeft},
     [](const Parcela& p) { return p.ParajeParcela; }},
    {{"  Protección", 1400, 0, Qt::AlignLeft}, [](const Parcela& p) { return p.ProteccionParcela; }},
    {{"                         Observaciones", 5000, 5000, Qt::AlignLeft},
     [](const Parcela& p) { return p.ObservacionesParcela; }},
};

class SeccionParcelas : public SeccionDeExplotacion<Parcela, FormGesParcelas> {
public:
    SeccionParcelas(FormGesExplotacion& hub, Modelo& m)
        : SeccionDeExplotacion(hub, m, m.EdicionParcela, m.Parcelas, ControlesParcelas(), kColumnasListaParcelas,
                               [](Modelo& m) {
                                   PreparaRutaCampaña(m);
                                   GrabaFicheroParcelas(m);
                               },
                               QStringLiteral("Confirmar la eliminación de esta parcela o recinto "))
    {
    }

    bool Precondicion() override { return SeccionDeExplotacion::Precondicion() && hub_.HayCampaña(); }

    // A click selects the plot whose enclosure stands in that row; only that
    // row is highlighted. A row without an enclosure selects nothing new.
    void Pulsa(int fila) override
    {
        const FilaTabla* f = FilaDe(fila);
        if (f)
            ed_.Seleccion = f->registro;
        Rejilla* g = Grid();
        g->setUpdatesEnabled(false);
        if (ed_.Seleccion > 0)
            g->ColorFila(FilaAnterior() > 0 ? FilaAnterior() : 1, kVerdeClaro);
        EstableceFilaAnterior(f ? fila : 0);
        if (f && ed_.Seleccion > 0)
            g->ColorFila(fila, QApplication::palette().color(QPalette::Highlight));
        g->setUpdatesEnabled(true);
        ActivaBotones();
    }

protected:
    bool CreceTabla() override
    {
        if (SeccionDeExplotacion::CreceTabla())
            return true;
        Dialogo::Aviso(ventana_, QStringLiteral("Número de parcelas excesivo. Consulte al distribuidor del programa"));
        return false;
    }

    // One row per enclosure. A plot without enclosures is not listed; it
    // leaves an empty row after the list instead.
    std::vector<FilaTabla> FilasLista() const override
    {
        std::vector<FilaTabla> filas;
        int vacias = 0;
        const FilasGuardadas<Parcela> parcelas = Guardadas();
        for (int j = 1; j <= parcelas.Num(); ++j) {
            const int recintos = Recintos(parcelas[j]);
            vacias += recintos == 0;
            for (int e = 1; e <= recintos; ++e)
                filas.push_back({j, e});
        }
        filas.resize(filas.size() + size_t(vacias));
        return filas;
    }

    // Book entries of the current campaign that name the plot keep it.
    bool PuedeEliminar(int fila) override
    {
        const QString& nombre = m_.Parcelas[fila].NombreParcela;
        if (m_.CampañaActual > 0)
            for (const Apunte& a : m_.Apuntes)
                if (a.CampañaApunte == m_.CampañaActual && a.FincaApunte == nombre) {
                    Dialogo::Aviso(ventana_, kConApuntes);
                    return false;
                }
        return true;
    }

    // Every question comes before any change: an answer other than OK
    // leaves the farms, the crop plan and the plots as they were.
    bool ConfirmaDependientes(int fila) override
    {
        const QString& nombre = m_.Parcelas[fila].NombreParcela;
        if (EnFincas(nombre) && !Dialogo::Confirma(ventana_, kEnFinca))
            return false;
        return !EnCultivos(nombre) || Dialogo::Confirma(ventana_, kEnCultivo);
    }

    // The programmes are written first, apart, without the plot and the
    // farms it leaves without members; then the plot's own file: only once
    // its deletion is stored do the programmes, the farms and the crop plan
    // let go of it, so that a plot put back, or a cancel of the long write
    // of the programmes, leaves every other file and table as it was.
    void EliminaRegistro(int fila) override
    {
        const QString nombre = m_.Parcelas[fila].NombreParcela;
        ProgramacionRehecha programas(m_, CambioLugares::ParcelaQuitada(m_, fila, FincasQueVacia(nombre)));
        if (!programas.PreparaConProgreso(ventana_) || !EliminaYGraba(fila))
            return;
        GrabaDependientes(kDependientesParcela, [&] {
            programas.Coloca();
            if (EnFincas(nombre))
                QuitaDeFincas(nombre);
            if (EnCultivos(nombre))
                QuitaDeCultivos(nombre);
        });
    }

private:
    bool EnFincas(const QString& nombre) const
    {
        for (const Finca& f : m_.Fincas)
            if (MiembroFinca(f, nombre) > 0)
                return true;
        return false;
    }

    // The farms whose only member is the plot: they go with it.
    std::vector<int> FincasQueVacia(const QString& nombre) const
    {
        std::vector<int> fincas;
        for (int i = 1; i <= m_.NumFincas(); ++i) {
            const Finca& f = m_.Fincas[i];
            if (MiembroFinca(f, nombre) > 0 && qBound(0, int(f.NumParcelasFinca), Finca::MaxParcelas) == 1)
                fincas.push_back(i);
        }
        return fincas;
    }

    bool EnCultivos(const QString& nombre) const
    {
        for (int c = 1; c <= m_.NumCultivosCampaña(); ++c)
            if (MiembroCultivo(m_.CultivosCampaña[c], c, nombre) > 0)
                return true;
        return false;
    }

    // The plot leaves every farm that lists it; a farm left without members
    // goes, and the others take their area from the plots they keep.
    void QuitaDeFincas(const QString& nombre)
    {
        for (int i = m_.NumFincas(); i >= 1; --i) {
            Finca& f = m_.Fincas[i];
            const int j = MiembroFinca(f, nombre);
            if (!j)
                continue;
            const int n = qBound(0, int(f.NumParcelasFinca), Finca::MaxParcelas);
            for (int k = j; k < n; ++k)
                f.ParcelasFinca[size_t(k)] = f.ParcelasFinca[size_t(k + 1)];
            f.ParcelasFinca[size_t(n)] = ParcelaFinca{};
            f.NumParcelasFinca = qint16(n - 1);
            // The programmes let go of it with the plot (FincasQueVacia).
            if (f.NumParcelasFinca == 0) {
                m_.Fincas.Borra(i);
                continue;
            }
            // In double precision, as every sum of areas.
            double suma = 0;
            for (int k = 1; k < n; ++k)
                for (const Parcela& p : m_.Parcelas)
                    if (p.NombreParcela == f.ParcelasFinca[size_t(k)].NombreParcelaFinca) {
                        suma += p.SuperficieUtilParcela;
                        break;
                    }
            f.SuperficieFinca = float(suma);
        }
        PreparaRutaExplotacion(m_);
        GrabaFicheroFincas(m_);
    }

    // The plot leaves every crop of the plan that lists it; the crop's area
    // stays the sum of the plots it keeps.
    void QuitaDeCultivos(const QString& nombre)
    {
        for (int c = 1; c <= m_.NumCultivosCampaña(); ++c) {
            CultivoCampaña& cultivo = m_.CultivosCampaña[c];
            const int j = MiembroCultivo(cultivo, c, nombre);
            if (!j)
                continue;
            const int n = qBound(0, int(cultivo.NumParcelasCultivoCampaña), CultivoCampaña::CapacidadParcelas(c));
            for (int k = j; k < n; ++k)
                cultivo.ParcelasCultivoCampaña[size_t(k)] = cultivo.ParcelasCultivoCampaña[size_t(k + 1)];
            cultivo.ParcelasCultivoCampaña[size_t(n)] = ParcelaCultivoCampaña{};
            cultivo.NumParcelasCultivoCampaña = qint16(n - 1);
            double suma = 0;
            for (int k = 1; k < n; ++k)
                suma += cultivo.ParcelasCultivoCampaña[size_t(k)].SuperficieParcelaCultivoCampaña;
            cultivo.SuperficieCultivoCampaña = float(suma);
        }
        PreparaRutaCampaña(m_);
        GrabaFicheroCultivosCampaña(m_);
    }
};

} // namespace

SeccionHub* CreaSeccionParcelas(FormGesExplotacion& hub, Modelo& m)
{
    return new SeccionParcelas(hub, m);
}

// The plots of the holding hub: the current campaign's plots, one grid row
// per SIGPAC enclosure, and the commands to add, copy, edit and delete plots
// in the plot editor. Deleting a plot also takes it out of the farms and the
// crop plan that list it, once the user has agreed to all of it.

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "shell/form_ges_explotacion.h"
#include "shell/form_ges_parcelas.h"
#include "ventanas/seccion_hub.h"

#include <QApplication>
#include <QPalette>

namespace {

constexpr int kColumnasParcelas = 16;

// Free-text columns take their longest text past their threshold (the term's
// column may thus also narrow below its default).
const ColumnaLista kColumnaParcelas[kColumnasParcelas] = {
    {" Orden", 850, 0, Qt::AlignHCenter},
    {"   Denominación de parcela", 2800, 2800, Qt::AlignLeft},
    {"Superf. útil", 1200, 0, Qt::AlignHCenter},
    {"Caudal riego", 1300, 0, Qt::AlignHCenter},
    {" C.Prov.", 850, 0, Qt::AlignHCenter},
    {" C.Munc.", 900, 0, Qt::AlignHCenter},
    {"  Polg. ", 800, 0, Qt::AlignHCenter},
    {"Parcela ", 850, 0, Qt::AlignHCenter},
    {"Recinto ", 850, 0, Qt::AlignHCenter},
    {"Sup. SigPac", 1200, 0, Qt::AlignHCenter},
    {"Pendiente", 1100, 0, Qt::AlignHCenter},
    {"Uso del suelo", 1400, 0, Qt::AlignLeft},
    {"      Término Municipal", 2600, 2000, Qt::AlignLeft},
    {"                 Paraje", 2600, 2600, Qt::AlignLeft},
    {"  Protección", 1400, 0, Qt::AlignLeft},
    {"                         Observaciones", 5000, 5000, Qt::AlignLeft},
};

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

class SeccionParcelas : public SeccionHub {
public:
    SeccionParcelas(FormGesExplotacion& hub, Modelo& m)
        : SeccionHub(&hub, m, m.EdicionParcela, ControlesParcelas()), hub_(hub)
    {
    }

    int NumRegistros() const override { return m_.NumParcelas(); }

    // The list shows the plots table alone.
    quint64 EstadoDatos() const override { return m_.Parcelas.Cambios(); }

    bool Precondicion() override { return hub_.HayExplotacion() && hub_.HayCampaña(); }

    void Alinea() override { AlineaColumnas(kColumnaParcelas, kColumnasParcelas); }

    void Cabecera() override { CabeceraColumnas(kColumnaParcelas, kColumnasParcelas); }

    void Rellena() override
    {
        Rejilla* g = Grid();
        int filas = 0;
        for (const Parcela& p : m_.Parcelas)
            filas += qMax(1, Recintos(p));
        PreparaRelleno(filas);
        g->setUpdatesEnabled(false);
        int r = 1;
        for (int j = 1; j <= m_.NumParcelas(); ++j) {
            const Parcela& p = m_.Parcelas[j];
            for (int e = 1; e <= Recintos(p); ++e, ++r) {
                if (e == 1) {
                    g->EstableceTexto(r, 0, TextoEntero(j));
                    g->EstableceTexto(r, 1, p.NombreParcela);
                    g->EstableceTexto(r, 2, TextoSistemaParcelas(p.SuperficieUtilParcela));
                    g->EstableceTexto(r, 3, TextoSistemaParcelas(p.CaudalParcela));
                    g->EstableceTexto(r, 12, p.TerminoParcela);
                    g->EstableceTexto(r, 13, p.ParajeParcela);
                    g->EstableceTexto(r, 14, p.ProteccionParcela);
                    g->EstableceTexto(r, 15, p.ObservacionesParcela);
                }
                const RecintoParcela& rec = p.RecintosParcela[size_t(e)];
                g->EstableceTexto(r, 4, TextoEntero(rec.ProvinciaRecintoParcela));
                g->EstableceTexto(r, 5, TextoEntero(rec.MunicipioRecintoParcela));
                g->EstableceTexto(r, 6, TextoEntero(rec.PoligonoRecintoParcela));
                g->EstableceTexto(r, 7, TextoEntero(rec.ParcelaRecintoParcela));
                g->EstableceTexto(r, 8, TextoEntero(rec.NumeroRecintoParcela));
                g->EstableceTexto(r, 9, TextoSistemaParcelas(rec.SuperficieRecintoParcela));
                g->EstableceTexto(r, 10, TextoSistemaParcelas(rec.PendienteRecintoParcela));
                g->EstableceTexto(r, 11, rec.UsoRecintoParcela);
            }
        }
        EnsanchaColumnas(kColumnaParcelas, kColumnasParcelas);
        g->setUpdatesEnabled(true);
    }

    // A click finds the plot whose enclosure stands in that row; only that
    // row is highlighted. A row without an enclosure selects nothing new.
    void Pulsa(int fila) override
    {
        int encontrada = 0;
        int r = 1;
        for (int j = 1; j <= m_.NumParcelas() && !encontrada; ++j)
            for (int e = 1; e <= Recintos(m_.Parcelas[j]); ++e, ++r)
                if (r == fila) {
                    ed_.Seleccion = j;
                    encontrada = r;
                    break;
                }
        Rejilla* g = Grid();
        g->setUpdatesEnabled(false);
        if (ed_.Seleccion > 0)
            g->ColorFila(FilaAnterior() > 0 ? FilaAnterior() : 1, kVerdeClaro);
        EstableceFilaAnterior(encontrada);
        if (encontrada && ed_.Seleccion > 0)
            g->ColorFila(encontrada, QApplication::palette().color(QPalette::Highlight));
        g->setUpdatesEnabled(true);
        ActivaBotones();
    }

    // Every check and question comes before any change: an answer other
    // than OK leaves the farms, the crop plan and the plots as they were.
    void Elimina() override
    {
        PintaAnterior();
        const int fila = ed_.Seleccion;
        if (fila > m_.NumParcelas())
            return;
        const QString nombre = fila >= 1 ? m_.Parcelas[fila].NombreParcela : QString();
        if (fila >= 1 && m_.CampañaActual > 0)
            for (const Apunte& a : m_.Apuntes)
                if (a.CampañaApunte == m_.CampañaActual && a.FincaApunte == nombre) {
                    Dialogo::Aviso(ventana_, kConApuntes);
                    return;
                }
        if (fila < 1)
            return;
        if (!Dialogo::Confirma(ventana_, TextoEliminar())) {
            ed_.Seleccion = 0;
            ActivaBotones();
            return;
        }
        bool enFincas = false;
        for (const Finca& f : m_.Fincas)
            enFincas = enFincas || MiembroFinca(f, nombre) > 0;
        if (enFincas && !Dialogo::Confirma(ventana_, kEnFinca))
            return;
        bool enCultivos = false;
        for (int c = 1; c <= m_.NumCultivosCampaña(); ++c)
            enCultivos = enCultivos || MiembroCultivo(m_.CultivosCampaña[c], c, nombre) > 0;
        if (enCultivos && !Dialogo::Confirma(ventana_, kEnCultivo))
            return;

        if (enFincas)
            QuitaDeFincas(nombre);
        if (enCultivos)
            QuitaDeCultivos(nombre);
        EliminaRegistro(fila);
        ed_.Seleccion = 0;
        ActivaBotones();
        Reconstruye();
    }

protected:
    bool CreceTabla() override
    {
        if (m_.Parcelas.Crece())
            return true;
        Dialogo::Aviso(ventana_, QStringLiteral("Número de parcelas excesivo. Consulte al distribuidor del programa"));
        return false;
    }

    void AbreEditor() override
    {
        FormGesParcelas editor(m_, ventana_);
        editor.exec();
    }

    QString TextoEliminar() const override
    {
        return QStringLiteral("Confirmar la eliminación de esta parcela o recinto ");
    }

    void EliminaRegistro(int fila) override
    {
        m_.Parcelas.Borra(fila);
        PreparaRutaCampaña(m_);
        GrabaFicheroParcelas(m_);
    }

private:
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
            if (f.NumParcelasFinca == 0) {
                m_.Fincas.Borra(i);
                continue;
            }
            float suma = 0;
            for (int k = 1; k < n; ++k)
                for (const Parcela& p : m_.Parcelas)
                    if (p.NombreParcela == f.ParcelasFinca[size_t(k)].NombreParcelaFinca) {
                        suma += p.SuperficieUtilParcela;
                        break;
                    }
            f.SuperficieFinca = suma;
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
            float suma = 0;
            for (int k = 1; k < n; ++k)
                suma += cultivo.ParcelasCultivoCampaña[size_t(k)].SuperficieParcelaCultivoCampaña;
            cultivo.SuperficieCultivoCampaña = suma;
        }
        PreparaRutaCampaña(m_);
        GrabaFicheroCultivosCampaña(m_);
    }

    FormGesExplotacion& hub_;
};

} // namespace

SeccionHub* CreaSeccionParcelas(FormGesExplotacion& hub, Modelo& m)
{
    return new SeccionParcelas(hub, m);
}

// The plant-protection products of the window "Maestros": their list, the
// editor, the printed list, the text report and the spreadsheet export.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_fitosanitarios.h"
#include "masters/impresion_maestros.h"
#include "masters/seccion_maestro.h"
#include "masters/textos_productos.h"
#include "platform/rejilla.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr int kColumnasFitosanitarios = 18;

// Widths in twips; a text column widens to 90 twips a character while that
// stays below its limit (0: fixed, -1: the number column, no limit).
const ColumnaLista kColumnaFitosanitarios[kColumnasFitosanitarios] = {
    {"   Nº", 700, -1, Qt::AlignHCenter},
    {"Nº Registro", 1200, 4999, Qt::AlignHCenter},
    {"         Nombre comercial", 3000, 4999, Qt::AlignLeft},
    {"                Formulado", 3000, 4999, Qt::AlignLeft},
    {"              Cultivo", 2500, 4999, Qt::AlignLeft},
    {"   Plaga / enfermedad", 2500, 4999, Qt::AlignLeft},
    {"  Estado", 1000, 0, Qt::AlignHCenter},
    {"                                  Titular", 5000, 9999, Qt::AlignLeft},
    {"     Dosis", 1200, 0, Qt::AlignHCenter},
    {"    Unidad", 1200, 4999, Qt::AlignHCenter},
    {"  P.S. dias", 1200, 0, Qt::AlignHCenter},
    {"      LMR", 1200, 4999, Qt::AlignHCenter},
    {"     Tipo de aplicación", 2500, 4999, Qt::AlignLeft},
    {"          Peligrosidad", 2500, 4999, Qt::AlignLeft},
    {" Tipo envase", 1400, 4999, Qt::AlignLeft},
    {"      Precio", 1400, 0, Qt::AlignHCenter},
    {"                           Ficha técnica", 5000, 9999, Qt::AlignLeft},
    {"                          Observaciones", 5000, 9999, Qt::AlignLeft},
};

QString CeldaFitosanitario(const Fitosanitario& f, int fila, int c)
{
    switch (c) {
    case 0: return TextoNumero(fila);
    case 1: return f.RegistroFitosanitario;
    case 2: return f.NombreComercialFitosanitario;
    case 3: return f.FormuladoFitosanitario;
    case 4: return f.CultivoFitosanitario;
    case 5: return f.PlagaFitosanitario;
    case 6: return EstadoFitosanitarioLista(f.EstadoFitosanitario);
    case 7: return f.TitularFitosanitario;
    case 8: return TextoNumeroSistema(f.DosisFitosanitario);
    case 9: return f.UnidadDosisFitosanitario;
    case 10: return QString::number(f.PlazoSeguridadFitosanitario);
    case 11: return f.LmrFitosanitario;
    case 12: return f.AplicacionFitosanitario;
    case 13: return f.PeligrosidadFitosanitario;
    case 14: return f.EnvaseFitosanitario;
    case 15: return TextoNumeroSistema(f.PrecioFitosanitario);
    case 16: return NombreDeRuta(f.FichaFitosanitario);
    case 17: return f.ObservacionesFitosanitario;
    default: return {};
    }
}

SeccionHub::Controles ControlesFitosanitarios()
{
    SeccionHub::Controles c;
    c.seccion = 10;
    c.boton = "BotonFitosanitarios";
    c.textoBoton = QStringLiteral("Fitosanitarios");
    c.grid = "GridFitosanitarios";
    c.imagen = "ImageFitosanitarios";
    c.titulo = QStringLiteral("PRODUCTOS FITOSANITARIOS");
    c.informacion = QStringLiteral("Crear un registro propio de los productos fitosanitarios utilizados");
    c.nuevo = "NewFitosanitarios";
    c.edita = "EditaFitosanitarios";
    c.elimina = "EliminarFitosanitarios";
    c.imprime = "ImprimirFitosanitarios";
    c.texto = "TextoFitosanitarios";
    c.ayudaNuevo = QStringLiteral("Nueva fitosanitario");
    c.ayudaEdita = QStringLiteral("Editar fitosanitario");
    c.ayudaElimina = QStringLiteral("Eliminar fitosanitario");
    c.ayudaImprime = QStringLiteral("Imprimir fitosanitario");
    return c;
}

class SeccionFitosanitarios : public SeccionMaestro {
public:
    SeccionFitosanitarios(FormGesDestinatarios& hub, Modelo& m)
        : SeccionMaestro(hub, m, m.EdicionFitosanitario, ControlesFitosanitarios())
    {
        tope_ = true;
        excel_ = BotonExportar(*this, "BotonExcelFito");
        AlImprimir = [this] {
            ImprimeRelacionFitosanitarios(ventana_, m_);
            hub_.Activa();
        };
        connect(excel_, &QPushButton::clicked, this, [this] {
            ExportaListaMaestros(*this, m_, QStringLiteral("Fitosanitarios"),
                                 {8, 12, 25, 25, 12, 12, 12, 25, 25, 12, 12, 30, 30}, "ABEFGK", "M");
        });
    }

    int NumRegistros() const override { return m_.Fitosanitarios.Num(); }
    void Alinea() override { AlineaColumnas(kColumnaFitosanitarios, kColumnasFitosanitarios); }
    void Cabecera() override { CabeceraColumnas(kColumnaFitosanitarios, kColumnasFitosanitarios); }

    void Rellena() override
    {
        Rejilla* g = Grid();
        const int n = NumRegistros();
        EmpiezaListado(2, n);
        for (int i = 1; i <= n; ++i)
            Asigna(i, i);
        RellenaFilas(
            [this](const FilaTabla& f, int c) { return CeldaFitosanitario(m_.Fitosanitarios[f.registro], f.registro, c); },
            nullptr, 0);
        // The widths are this list's own rule, measured once per fill: a text
        // too long for its column's limit leaves the width alone.
        for (int c = 0; c < kColumnasFitosanitarios; ++c) {
            const int limite = kColumnaFitosanitarios[c].umbral;
            int ancho = kColumnaFitosanitarios[c].ancho;
            for (int i = 1; limite != 0 && i <= n; ++i) {
                const int twips = int(g->Texto(i, c).size()) * 90;
                if (limite < 0 || twips < limite)
                    ancho = qMax(ancho, twips);
            }
            g->AnchoColumna(c, ancho);
        }
    }

    void ActivaBotones() override
    {
        SeccionMaestro::ActivaBotones();
        excel_->setEnabled(NumRegistros() > 0);
    }

protected:
    bool CreceTabla() override { return m_.Fitosanitarios.Crece(); }

    void AbreEditor() override
    {
        FormGesFitosanitarios editor(m_, ventana_);
        editor.exec();
    }

    QString TextoEliminar() const override
    {
        return QStringLiteral("Confirmar la eliminación de este producto fitosanitario");
    }

    void EliminaRegistro(int fila) override
    {
        m_.Fitosanitarios.Borra(fila);
        GrabaFicheroFitosanitarios(m_);
    }

private:
    QPushButton* excel_;
};

} // namespace

SeccionMaestro* CreaSeccionFitosanitarios(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionFitosanitarios(hub, m);
}

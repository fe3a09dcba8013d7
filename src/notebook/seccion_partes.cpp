// The campaign's daily work reports in the notebook, in three layouts:
// grouped by group of operations (a heading and the group's reports, a
// blank row between groups), flat in table order, or only one group's. The
// grouped and the group's layouts keep which report each grid row shows, so
// that every command acts on the report of the row clicked.

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "notebook/form_ges_campo.h"
#include "notebook/seccion_campo.h"
#include "platform/rejilla.h"
#include "ventanas/filas_lista.h"
#include "ventanas/registros_por_grupo.h"
#include "work/work.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>

#include <vector>

namespace {

const QString kListarTodosPartes = QStringLiteral("Listar todos");
const QString kFiltrarPorGruposPartes = QStringLiteral("Filtrar por grupos");

// "###.00" and "###,###.00": the costs with their thousands grouped.
QString HorasListaPartes(float horas) { return TextoDecimalesFijos(double(horas)); }
QString CosteListaPartes(float coste) { return TextoImporte(double(coste)); }

using Prt = Parte;

QString HorasNormalesParte(const Parte& p) { return HorasListaPartes(p.HorasNormalParte); }
QString HorasExtraParte(const Parte& p) { return HorasListaPartes(p.HorasExtraParte); }
QString HorasMaquinaParte(const Parte& p) { return HorasListaPartes(p.HorasMaquinariaParte); }
QString CosteManoObraParte(const Parte& p) { return CosteListaPartes(p.CosteManoObraParte); }
QString CosteMaquinaParte(const Parte& p) { return CosteListaPartes(p.CosteMaquinariaParte); }
QString FechaParte(const Parte& p) { return TextoFechaOVacia(p.FechaParte); }
// The costs' figures, by which their columns take the width they need.
double CifraManoObraParte(const Parte& p) { return double(p.CosteManoObraParte); }
double CifraMaquinaParte(const Parte& p) { return double(p.CosteMaquinariaParte); }

// Grouped by group of operations: each report numbered within its group.
const std::vector<ColumnaTabla<Parte>> kColumnasPartesGrupos = {
    {{"    Nº", 700, 0, Qt::AlignHCenter}, nullptr,
     [](const Prt&, const FilaTabla& f) { return QStringLiteral("Nº") + TextoNumero(f.numero); }},
    {{"           Grupo de trabajo", 3000, 3000, Qt::AlignHCenter}, TextoCampo<&Prt::GrupoOperacionesParte>},
    {{"             Trabajo a realizar", 3500, 3500, Qt::AlignLeft}, TextoCampo<&Prt::OperacionParte>},
    {{"     Fecha", 1200, 0, Qt::AlignLeft}, FechaParte},
    {{"            Finca a tratar", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Prt::FincaParte>},
    {{"              Cultivo", 2500, 3000, Qt::AlignLeft}, TextoCampo<&Prt::CultivoParte>},
    {{"               Trabajador", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Prt::TrabajadorParte>},
    {{"    Maquinaria utilizada", 2500, 2500, Qt::AlignLeft}, TextoCampo<&Prt::MaquinariaParte>},
    {{" Tiempo normal Mo.", 2000, 0, Qt::AlignHCenter}, HorasNormalesParte},
    {{"  Tiempo extra Mo.", 2000, 0, Qt::AlignHCenter}, HorasExtraParte},
    {{"Tiempo maquinaria", 2000, 0, Qt::AlignHCenter}, HorasMaquinaParte},
    {{"  Coste mano obra", 1500, 0, Qt::AlignRight | Qt::AlignTop}, CosteManoObraParte, nullptr, CifraManoObraParte},
    {{" Coste maquinaria", 1500, 0, Qt::AlignRight | Qt::AlignTop}, CosteMaquinaParte, nullptr, CifraMaquinaParte},
    {{"                    Observaciones", 4000, 4000, Qt::AlignLeft}, TextoCampo<&Prt::ObservacionesParte>},
};

// By date, all of them or one group's: each under its number in the table.
// The columns keep the alignments of the grouped layout.
const std::vector<ColumnaTabla<Parte>> kColumnasPartesFechas = {
    {{"    Nº", 700, 0, {}}, nullptr, [](const Prt&, const FilaTabla& f) { return TextoNumero(f.numero); }},
    {{"     Fecha", 1200, 0, {}}, FechaParte},
    {{"            Finca a tratar", 3000, 3000, {}}, TextoCampo<&Prt::FincaParte>},
    {{"              Cultivo", 2500, 3000, {}}, TextoCampo<&Prt::CultivoParte>},
    {{"               Trabajador", 3000, 3000, {}}, TextoCampo<&Prt::TrabajadorParte>},
    {{"           Grupo de trabajo", 3000, 3000, {}}, TextoCampo<&Prt::GrupoOperacionesParte>},
    {{"             Trabajo a realizar", 3500, 3500, {}}, TextoCampo<&Prt::OperacionParte>},
    {{"    Maquinaria utilizada", 2500, 2500, {}}, TextoCampo<&Prt::MaquinariaParte>},
    {{" Tiempo normal Mo.", 2000, 0, {}}, HorasNormalesParte},
    {{"  Tiempo extra Mo.", 2000, 0, {}}, HorasExtraParte},
    {{"Tiempo maquinaria", 2000, 0, {}}, HorasMaquinaParte},
    {{"  Coste mano obra", 1500, 0, {}}, CosteManoObraParte, nullptr, CifraManoObraParte},
    {{" Coste maquinaria", 1500, 0, {}}, CosteMaquinaParte, nullptr, CifraMaquinaParte},
    {{"                    Observaciones", 4000, 4000, {}}, TextoCampo<&Prt::ObservacionesParte>},
};

// The work-report editor, reached through the work reports' face.
class EditorPartesCampo {
public:
    EditorPartesCampo(Modelo& m, QWidget* padre) : m_(m), padre_(padre) {}
    int exec()
    {
        AbreEditorPartes(m_, padre_);
        return 0;
    }

private:
    Modelo& m_;
    QWidget* padre_;
};

class SeccionPartes : public SeccionDeCampo<Parte, EditorPartesCampo> {
public:
    SeccionPartes(FormGesCampo& hub, Modelo& m)
        : SeccionTabla(&hub, m, m.EdicionParte, m.Partes, ControlesCampo(8), kColumnasPartesGrupos,
                       GrabaFicheroPartes,
                       QStringLiteral("Confirmar la eliminación de este apunte sobre aplicación de Partess "),
                       QStringLiteral("partes de trabajo"))
    {
        TextoSinRegistros = true;
        // The layout tools stand at the left of the information line, so
        // that the command row keeps the room of the other lists for the
        // holding's and campaign's lines.
        herramientas_ = new QWidget(ventana_);
        herramientas_->hide();
        comboGrupos_ = new QComboBox(herramientas_);
        comboGrupos_->setObjectName(QStringLiteral("ComboGrupos"));
        comboGrupos_->setMinimumContentsLength(20);
        listado1_ = new QPushButton(QStringLiteral("Agrupados"), herramientas_);
        listado1_->setObjectName(QStringLiteral("BotonListado1"));
        listado2_ = new QPushButton(QStringLiteral("Por fechas"), herramientas_);
        listado2_->setObjectName(QStringLiteral("BotonListado2"));
        auto* capa = new QHBoxLayout(herramientas_);
        capa->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : {static_cast<QWidget*>(comboGrupos_), static_cast<QWidget*>(listado1_),
                           static_cast<QWidget*>(listado2_)})
            capa->addWidget(w);
        RellenaGrupos();
        connect(comboGrupos_, &QComboBox::activated, this, [this](int i) {
            MuestraModo(comboGrupos_->itemText(i) == kListarTodosPartes ? 1 : 3);
        });
        connect(listado1_, &QPushButton::clicked, this, [this] {
            RellenaGrupos();
            MuestraModo(1);
        });
        connect(listado2_, &QPushButton::clicked, this, [this] {
            RellenaGrupos();
            MuestraModo(2);
        });
        // The section button always opens the grouped layout.
        connect(BotonSeccion(), &QPushButton::clicked, this, [this] { modo_ = 1; });
    }

    QWidget* HerramientasInformacion() const override { return herramientas_; }
    void Muestra(bool visible) override
    {
        SeccionTabla::Muestra(visible);
        herramientas_->setVisible(visible);
    }

    // The headings name the groups of operations.
    quint64 EstadoDatos() const override
    {
        return qMax(SeccionTabla::EstadoDatos(), m_.GruposOperaciones.Cambios());
    }

    // The section button aligns as the grouped layout does, whatever layout
    // shows.
    void Alinea() override
    {
        for (size_t c = 0; c < kColumnasPartesGrupos.size(); ++c)
            Grid()->AlineaColumna(int(c), kColumnasPartesGrupos[c].columna.alineacion);
    }
    void Cabecera() override
    {
        CambiaColumnas(modo_ == 1 ? kColumnasPartesGrupos : kColumnasPartesFechas);
        SeccionTabla::Cabecera();
    }
    void Rellena() override
    {
        SeccionTabla::Rellena();
        if (modo_ != 2)
            Grid()->DesplazaArriba();
    }
    void ActivaBotones() override;
    void Pulsa(int fila) override;
    // Edit, Copy and the double click act on the report of the row clicked.
    void Edita() override
    {
        if (const int parte = ParteElegido()) {
            ed_.Seleccion = parte;
            SeccionCampo::Edita();
        }
    }
    void Copia() override
    {
        if (const int parte = ParteElegido()) {
            ed_.Seleccion = parte;
            SeccionCampo::Copia();
        }
    }
    void Elimina() override;
    // After a refresh only a row that shows a report is painted again.
    void ResaltaSeleccion() override
    {
        const int fila = ed_.Seleccion;
        if (fila >= 1 && (modo_ == 3 || ParteDeFila(fila) != 0))
            Resalta(fila);
    }
    // Text reports the report of the row clicked, in this list's layout.
    void AntesDelTexto() override
    {
        ed_.Seleccion = ParteElegido();
        m_.ModoListado = qint16(modo_);
    }

protected:
    std::vector<FilaTabla> FilasLista() const override;
    void EscribeEncabezado(int fila, int grupo) override;
    void EliminaRegistro(int fila) override;
    // The entry editor's pending mark is left alone; the file is written
    // under the current campaign's names.
    void TrasBorrar() override { PreparaRutaCampaña(m_); }

private:
    void RellenaGrupos();
    void MuestraModo(int modo);
    // The report a grid row shows, 0 for a heading, a blank row or a row
    // below the list.
    int ParteDeFila(int fila) const
    {
        const FilaTabla* f = FilaDe(fila);
        return f ? f->registro : 0;
    }
    // The report of the row last clicked (Seleccion), or 0.
    int ParteElegido() const { return ed_.Seleccion > 0 ? ParteDeFila(ed_.Seleccion) : 0; }

    QWidget* herramientas_ = nullptr;
    QComboBox* comboGrupos_ = nullptr;
    QPushButton* listado1_ = nullptr;
    QPushButton* listado2_ = nullptr;
    int modo_ = 1;
    // The grid row Delete was pressed on, for the report put back.
    int filaEliminada_ = 0;
};

void SeccionPartes::RellenaGrupos()
{
    comboGrupos_->clear();
    comboGrupos_->addItem(kListarTodosPartes);
    for (const GrupoOperaciones& g : m_.GruposOperaciones)
        comboGrupos_->addItem(g.NombreGrupoOperaciones);
    comboGrupos_->setCurrentIndex(-1);
    comboGrupos_->setPlaceholderText(kFiltrarPorGruposPartes);
}

// Another layout is drawn without a rebuild: the buttons keep their states.
void SeccionPartes::MuestraModo(int modo)
{
    modo_ = modo;
    m_.ModoListado = qint16(modo);
    Cabecera();
    Rellena();
    Grid()->FijaAspecto();
}

// Grouped: each group of operations with reports under its heading, the
// reports numbered within it; the count keeps two rows for every group, with
// reports or not. Each group's reports are found by its name once, so a
// campaign of thousands of groups and reports is not every group against
// every report. By date: every report in table order, or only those of
// the group picked, each under its number in the table, in as many rows as
// there are reports.
std::vector<FilaTabla> SeccionPartes::FilasLista() const
{
    const FilasGuardadas<Parte> guardadas = Guardadas();
    if (modo_ == 1) {
        const auto& grupos = m_.GruposOperaciones;
        const RegistrosPorGrupo porGrupo(
            grupos.Num(), [&](int k) -> const QString& { return grupos[k].NombreGrupoOperaciones; },
            guardadas.Num(), [&](int j) -> const QString& { return guardadas[j].GrupoOperacionesParte; });
        return FilasAgrupadasDe(grupos.Num(), [&](int k) { return porGrupo.De(k); });
    }
    const QString grupo = comboGrupos_->currentText();
    std::vector<FilaTabla> partes;
    for (int j = 1; j <= guardadas.Num(); ++j)
        if (modo_ != 3 || guardadas[j].GrupoOperacionesParte == grupo)
            partes.push_back({j, 0, j});
    partes.resize(size_t(guardadas.Num()));
    return partes;
}

// The heading in bold: "Nº" and the group's number, its name.
void SeccionPartes::EscribeEncabezado(int fila, int grupo)
{
    Rejilla* g = Grid();
    g->EstableceTexto(fila, 0, QStringLiteral("Nº") + TextoNumero(grupo));
    g->EstableceTexto(fila, 1, m_.GruposOperaciones[grupo].NombreGrupoOperaciones);
    g->NegritaFila(fila, true);
}

// Edit, Copy and Delete are there while a row of the list is chosen (never
// in the group's layout); Print and Text always, as a list without reports
// still has its report.
void SeccionPartes::ActivaBotones()
{
    const int limite = modo_ == 1 ? filas_.Num() : modo_ == 2 ? NumRegistros() : 0;
    const bool elegido = ed_.Seleccion != 0 && ed_.Seleccion <= limite;
    for (QPushButton* b : {BotonEdita(), BotonCopia(), BotonElimina()})
        b->setEnabled(elegido);
    BotonNuevo()->setEnabled(true);
    if (AlImprimir)
        BotonImprime()->setEnabled(true);
    if (AlTexto)
        BotonTexto()->setEnabled(true);
}

// The row clicked is the selection; only a row that shows a report is
// highlighted (in the group's layout, any row is).
void SeccionPartes::Pulsa(int fila)
{
    if (fila <= 0) {
        SeccionCampo::Pulsa(fila);
        return;
    }
    ed_.Seleccion = fila;
    if (FilaAnterior() == 0)
        EstableceFilaAnterior(1);
    ActivaBotones();
    if (modo_ == 1 && ParteDeFila(fila) == 0) {
        PintaAnterior();
        return;
    }
    if (modo_ == 2 && fila > NumRegistros())
        return;
    Resalta(fila);
}

void SeccionPartes::Elimina()
{
    PintaAnterior();
    const int parte = ParteElegido();
    if (parte < 1 || parte > m_.Partes.Num())
        return;
    filaEliminada_ = ed_.Seleccion;
    ed_.Seleccion = parte;
    SeccionCampo::Elimina();
}

// Once stored, the list comes back grouped, whatever layout it showed. A
// report whose file could not be written is back in the layout shown, on
// the row it was deleted from, which stays selected.
void SeccionPartes::EliminaRegistro(int fila)
{
    if (!EliminaYGraba(fila)) {
        ed_.Seleccion = filaEliminada_;
        return;
    }
    modo_ = 1;
    m_.ModoListado = 1;
}

} // namespace

SeccionCampo* CreaSeccionPartes(FormGesCampo& hub, Modelo& m)
{
    return new SeccionPartes(hub, m);
}

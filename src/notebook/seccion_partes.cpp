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

#include <QComboBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>

#include <vector>

namespace {

constexpr int kColumnasPartes = 14;
const QString kListarTodosPartes = QStringLiteral("Listar todos");
const QString kFiltrarPorGruposPartes = QStringLiteral("Filtrar por grupos");

const ColumnaLista kColumnaPartesGrupos[kColumnasPartes] = {
    {"    Nº", 700, 0, Qt::AlignHCenter},
    {"           Grupo de trabajo", 3000, 3000, Qt::AlignHCenter},
    {"             Trabajo a realizar", 3500, 3500, Qt::AlignLeft},
    {"     Fecha", 1200, 0, Qt::AlignLeft},
    {"            Finca a tratar", 3000, 3000, Qt::AlignLeft},
    {"              Cultivo", 2500, 3000, Qt::AlignLeft},
    {"               Trabajador", 3000, 3000, Qt::AlignLeft},
    {"    Maquinaria utilizada", 2500, 2500, Qt::AlignLeft},
    {" Tiempo normal Mo.", 2000, 0, Qt::AlignHCenter},
    {"  Tiempo extra Mo.", 2000, 0, Qt::AlignHCenter},
    {"Tiempo maquinaria", 2000, 0, Qt::AlignHCenter},
    {"  Coste mano obra", 1500, 0, Qt::AlignRight | Qt::AlignTop},
    {" Coste maquinaria", 1500, 0, Qt::AlignRight | Qt::AlignTop},
    {"                    Observaciones", 4000, 4000, Qt::AlignLeft},
};

const ColumnaLista kColumnaPartesFechas[kColumnasPartes] = {
    {"    Nº", 700, 0, {}},
    {"     Fecha", 1200, 0, {}},
    {"            Finca a tratar", 3000, 3000, {}},
    {"              Cultivo", 2500, 3000, {}},
    {"               Trabajador", 3000, 3000, {}},
    {"           Grupo de trabajo", 3000, 3000, {}},
    {"             Trabajo a realizar", 3500, 3500, {}},
    {"    Maquinaria utilizada", 2500, 2500, {}},
    {" Tiempo normal Mo.", 2000, 0, {}},
    {"  Tiempo extra Mo.", 2000, 0, {}},
    {"Tiempo maquinaria", 2000, 0, {}},
    {"  Coste mano obra", 1500, 0, {}},
    {" Coste maquinaria", 1500, 0, {}},
    {"                    Observaciones", 4000, 4000, {}},
};

// "###.00" and "###,###.00": two decimals, no zero before the point, the
// costs with their thousands grouped.
QString SinCeroInicial(QString t)
{
    const QString punto = QLocale().decimalPoint();
    if (t.startsWith(QStringLiteral("0") + punto))
        t.remove(0, 1);
    else if (t.startsWith(QStringLiteral("-0") + punto))
        t.remove(1, 1);
    return t;
}

QString HorasListaPartes(float horas)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return SinCeroInicial(l.toString(double(horas), 'f', 2));
}

QString CosteListaPartes(float coste)
{
    QLocale l;
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return SinCeroInicial(l.toString(double(coste), 'f', 2));
}

class SeccionPartes : public SeccionCampo {
public:
    SeccionPartes(FormGesCampo& hub, Modelo& m) : SeccionCampo(hub, m, DatosSeccion(8))
    {
        TextoSinRegistros = true;
        comboGrupos_ = new QComboBox(Barra());
        comboGrupos_->setObjectName(QStringLiteral("ComboGrupos"));
        comboGrupos_->setMinimumContentsLength(20);
        listado1_ = new QPushButton(QStringLiteral("Agrupados"), Barra());
        listado1_->setObjectName(QStringLiteral("BotonListado1"));
        listado2_ = new QPushButton(QStringLiteral("Por fechas"), Barra());
        listado2_->setObjectName(QStringLiteral("BotonListado2"));
        auto* capa = static_cast<QHBoxLayout*>(Barra()->layout());
        for (QWidget* w : {static_cast<QWidget*>(comboGrupos_), static_cast<QWidget*>(listado1_),
                           static_cast<QWidget*>(listado2_)})
            capa->insertWidget(capa->count() - 1, w);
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

    // The report a grid row shows, 0 for a heading, a blank row or a row
    // below the list.
    int ParteDeFila(int fila) const
    {
        if (modo_ == 2)
            return fila >= 1 && fila <= m_.Partes.Num() ? fila : 0;
        return mapa_.Registro(fila);
    }
    int FilasListado() const { return filasListado_; }
    int Modo() const { return modo_; }

    void Alinea() override { AlineaColumnas(kColumnaPartesGrupos, kColumnasPartes); }
    void Cabecera() override
    {
        CabeceraColumnas(modo_ == 1 ? kColumnaPartesGrupos : kColumnaPartesFechas, kColumnasPartes);
    }
    void Rellena() override;
    void ActivaBotones() override;
    void Pulsa(int fila) override;
    // The editor of a work report comes with the work-report windows: until
    // then the double click opens nothing.
    void DobleClic(int) override {}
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
    bool CreceTabla() override { return false; }
    void AbreEditor() override {}
    void EliminaRegistro(int fila) override;

private:
    void RellenaGrupos();
    void MuestraModo(int modo);
    // The grid rows the layout uses, its row map made and its headings
    // written.
    int FilasAgrupadas(Rejilla* g);
    int FilasPorFecha(bool filtro);
    QString TextoParte(int fila, int columna, bool agrupado) const;
    // The report of the row last clicked (Seleccion), or 0.
    int ParteElegido() const { return ed_.Seleccion > 0 ? ParteDeFila(ed_.Seleccion) : 0; }

    QComboBox* comboGrupos_ = nullptr;
    QPushButton* listado1_ = nullptr;
    QPushButton* listado2_ = nullptr;
    int modo_ = 1;
    int filasListado_ = 0;
    // The report of each grid row and its number in the layout.
    MapaFilas mapa_;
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

void SeccionPartes::MuestraModo(int modo)
{
    modo_ = modo;
    m_.ModoListado = qint16(modo);
    Cabecera();
    Rellena();
}

void SeccionPartes::Rellena()
{
    Rejilla* g = Grid();
    mapa_.Vacia();
    const int filas = modo_ == 1 ? FilasAgrupadas(g) : FilasPorFecha(modo_ == 3);
    RellenaTextos(filas,
                  [this, agrupado = modo_ == 1](int fila, int columna) { return TextoParte(fila, columna, agrupado); },
                  modo_ == 1 ? kColumnaPartesGrupos : kColumnaPartesFechas, kColumnasPartes);
    if (modo_ != 2)
        g->DesplazaArriba();
}

// Each group of operations with reports: its heading in bold ("Nº" and its
// number, its name), then its reports numbered within it; a blank row
// between groups. The count keeps two rows for every group, with reports or
// not. The headings are few and written; the reports' rows are mapped.
int SeccionPartes::FilasAgrupadas(Rejilla* g)
{
    filasListado_ = -1;
    for (const GrupoOperaciones& grupo : m_.GruposOperaciones) {
        filasListado_ += 2;
        for (const Parte& p : m_.Partes)
            if (p.GrupoOperacionesParte == grupo.NombreGrupoOperaciones)
                ++filasListado_;
    }
    PreparaRelleno(filasListado_);
    int d = -1;
    for (int k = 1; k <= m_.GruposOperaciones.Num(); ++k) {
        const QString& nombre = m_.GruposOperaciones[k].NombreGrupoOperaciones;
        std::vector<int> partes;
        for (int j = 1; j <= m_.Partes.Num(); ++j)
            if (m_.Partes[j].GrupoOperacionesParte == nombre)
                partes.push_back(j);
        if (partes.empty())
            continue;
        d += 2;
        mapa_.Pon(d, {});
        g->EstableceTexto(d, 0, QStringLiteral("Nº") + TextoNumero(k));
        g->EstableceTexto(d, 1, nombre);
        g->NegritaFila(d, true);
        int numero = 0;
        for (int j : partes)
            mapa_.Pon(++d, {j, 0, ++numero});
    }
    return filasListado_;
}

// Every report in table order, or only those of the group picked, each under
// its number in the table.
int SeccionPartes::FilasPorFecha(bool filtro)
{
    const QString grupo = comboGrupos_->currentText();
    filasListado_ = 0;
    for (int j = 1; j <= m_.Partes.Num(); ++j) {
        if (filtro && m_.Partes[j].GrupoOperacionesParte != grupo)
            continue;
        if (filtro)
            ++filasListado_;
        mapa_.Agrega({j, 0, j});
    }
    return m_.Partes.Num();
}

QString SeccionPartes::TextoParte(int fila, int columna, bool agrupado) const
{
    const FilaTabla* f = mapa_.De(fila);
    if (!f || f->registro > m_.Partes.Num())
        return {};
    const Parte& p = m_.Partes[f->registro];
    switch (columna) {
    case 0: return agrupado ? QStringLiteral("Nº") + TextoNumero(f->numero) : TextoNumero(f->numero);
    case 1: return agrupado ? p.GrupoOperacionesParte : TextoFechaOVacia(p.FechaParte);
    case 2: return agrupado ? p.OperacionParte : p.FincaParte;
    case 3: return agrupado ? TextoFechaOVacia(p.FechaParte) : p.CultivoParte;
    case 4: return agrupado ? p.FincaParte : p.TrabajadorParte;
    case 5: return agrupado ? p.CultivoParte : p.GrupoOperacionesParte;
    case 6: return agrupado ? p.TrabajadorParte : p.OperacionParte;
    case 7: return p.MaquinariaParte;
    case 8: return HorasListaPartes(p.HorasNormalParte);
    case 9: return HorasListaPartes(p.HorasExtraParte);
    case 10: return HorasListaPartes(p.HorasMaquinariaParte);
    case 11: return CosteListaPartes(p.CosteManoObraParte);
    case 12: return CosteListaPartes(p.CosteMaquinariaParte);
    case 13: return p.ObservacionesParte;
    default: return {};
    }
}

// Delete is there while a row of the list is chosen (never in the group's
// layout); New, Edit, Copy and Print wait for the work-report windows.
void SeccionPartes::ActivaBotones()
{
    const int limite = modo_ == 1 ? filasListado_ : modo_ == 2 ? m_.Partes.Num() : 0;
    const bool elegido = ed_.Seleccion != 0 && ed_.Seleccion <= limite;
    BotonElimina()->setEnabled(elegido);
    for (QPushButton* b : {BotonNuevo(), BotonEdita(), BotonCopia(), BotonImprime()})
        b->setEnabled(false);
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
    if (modo_ == 2 && fila > m_.Partes.Num())
        return;
    Resalta(fila);
}

void SeccionPartes::Elimina()
{
    PintaAnterior();
    const int parte = ParteElegido();
    if (parte < 1 || parte > m_.Partes.Num())
        return;
    ed_.Seleccion = parte;
    SeccionCampo::Elimina();
}

// The list comes back grouped, whatever layout it showed.
void SeccionPartes::EliminaRegistro(int fila)
{
    m_.Partes.Borra(fila);
    PreparaRutaCampaña(m_);
    GrabaFicheroPartes(m_);
    modo_ = 1;
    m_.ModoListado = 1;
}

} // namespace

SeccionCampo* CreaSeccionPartes(FormGesCampo& hub, Modelo& m)
{
    return new SeccionPartes(hub, m);
}

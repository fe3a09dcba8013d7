// The products recommended by crop and agent: the whole tree, or the
// products of the crop and agent picked in the two combos.

#include "compliance/secciones_pi.h"

#include "base/textos.h"
#include "core/arbol_productos.h"
#include "core/modelo.h"
#include "masters/masters.h"
#include "platform/cajas.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <memory>

namespace {

constexpr Qt::Alignment kCentroProductos = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kIzquierdaProductos = Qt::AlignLeft | Qt::AlignVCenter;

// Nombre producto and Observaciones widen from the tree and the master, not
// from the cells (a tree of 125 000 rows), so none widens by itself.
const ColumnaLista kColumnasProductos[] = {
    {"   Nº", 700, 0, kCentroProductos},
    {"               Nombre cultivo ", 3500, 0, kIzquierdaProductos},
    {"                 Nombre plaga ", 3500, 0, kIzquierdaProductos},
    {"                          Nombre producto ", 5000, 0, kIzquierdaProductos},
    {"   Dosis %", 1200, 0, kCentroProductos},
    {"  P.S. dias", 1200, 0, kCentroProductos},
    {"                          Observaciones", 5000, 0, kIzquierdaProductos},
};
constexpr int kNumColumnasProductos = int(std::size(kColumnasProductos));

// Each grid row: the crop as the record, the agent as its part, the
// product's number within the agent.
class SeccionProductosPI : public SeccionHub {
public:
    SeccionProductosPI(QWidget* hub, Modelo& m, const Controles& c) : SeccionHub(hub, m, m.EdicionPlagaCultivo, c)
    {
        PintaSeccionPI(*this);
        auto* capa = static_cast<QHBoxLayout*>(Barra()->layout());
        comboCultivo_ = CreaComboElegir(Barra(), "ComboCultivo", 24);
        comboPlagas_ = CreaComboElegir(Barra(), "ComboPlagas", 30);
        capa->insertWidget(0, comboPlagas_);
        capa->insertWidget(0, comboCultivo_);
        QObject::connect(comboCultivo_, &ComboElegir::Elegido, this, [this](int i, const QString&) { EligeCultivo(i + 1); });
        QObject::connect(comboPlagas_, &ComboElegir::Elegido, this, [this](int i, const QString&) { EligePlaga(i + 1); });
    }

    int NumRegistros() const override { return filas_.Num(); }
    // The tree lies in the crop master; the cells read the product master.
    // A narrowed list is always rebuilt whole.
    quint64 EstadoDatos() const override
    {
        return estrecha_ ? 0 : qMax(m_.Cultivos.Cambios(), m_.Fitosanitarios.Cambios());
    }
    void Alinea() override { AlineaColumnas(kColumnasProductos, kNumColumnasProductos); }
    void Cabecera() override { CabeceraColumnas(kColumnasProductos, kNumColumnasProductos); }

    void Muestra(bool visible) override
    {
        SeccionHub::Muestra(visible);
        if (visible)
            LlenaCombos();
    }

    void Refresca() override
    {
        if (estrecha_) {
            estrecha_ = false;
            Reconstruye();
        } else {
            SeccionHub::Refresca();
        }
    }

    void Rellena() override
    {
        std::vector<FilaTabla> filas;
        int ancho = 0;
        auto agrega = [&](int j, int a) {
            const int n = ProductosDePlaga(m_, j, a);
            for (int p = 1; p <= n; ++p) {
                filas.push_back({j, a, p});
                ancho = qMax(ancho, int(m_.Cultivos[j].PlagasCultivo[a].NombreProductoPlagaCultivo[p].size()));
            }
        };
        if (estrecha_) {
            agrega(m_.CultivoActualProductos, m_.PlagaActualProductos);
        } else {
            for (int j = 1; j <= m_.NumCultivos(); ++j)
                for (int a = 1, n = PlagasDeCultivo(m_, j); a <= n; ++a)
                    agrega(j, a);
        }
        filas_ = MapaFilas(std::move(filas));
        productos_ = std::make_shared<ProductoRecomendado>(m_);
        PreparaRelleno(filas_.Num());
        RellenaTextos(
            filas_.Num(), [this, productos = productos_](int fila, int col) { return Texto(*productos, fila, col); },
            kColumnasProductos, kNumColumnasProductos);
        int notas = 0;
        for (int i = 1; i <= m_.NumFitosanitarios(); ++i)
            notas = qMax(notas, int(m_.Fitosanitarios[i].ObservacionesFitosanitario.size()));
        Grid()->AnchoColumna(3, qMax(5000, ancho * 90));
        Grid()->AnchoColumna(6, qMax(5000, notas * 90));
    }

    // The three buttons stay enabled; the list has no selected row.
    void ActivaBotones() override
    {
        if (QPushButton* b = BotonEdita())
            b->setEnabled(true);
        if (QPushButton* b = BotonImprime())
            b->setEnabled(bool(AlImprimir));
        if (QPushButton* b = BotonTexto())
            b->setEnabled(bool(AlTexto));
    }
    void Pulsa(int) override {}
    void Edita() override
    {
        AbrePlagasCultivo(m_, ventana_);
        // The tree may have changed in place; the list is built again.
        estrecha_ = true;
        if (AlCerrarEditor)
            AlCerrarEditor();
    }

    QString Texto(const ProductoRecomendado& productos, int filaGrid, int col) const
    {
        const FilaTabla* f = FilaDe(filaGrid);
        if (!f || ProductosDePlaga(m_, f->registro, f->parte) < f->numero)
            return {};
        const Cultivo& c = m_.Cultivos[f->registro];
        const PlagaCultivo& a = c.PlagasCultivo[f->parte];
        const QString& entrada = a.NombreProductoPlagaCultivo[f->numero];
        switch (col) {
        case 0: return QString::number(f->numero);
        case 1: return c.NombreCultivo;
        case 2: return a.NombrePlagaCultivo;
        case 3: return entrada;
        }
        const int i = productos.Busca(entrada);
        if (i < 1 || i > m_.NumFitosanitarios())
            return {};
        const Fitosanitario& p = m_.Fitosanitarios[i];
        switch (col) {
        case 4: return TextoNumeroSistema(double(p.DosisFitosanitario));
        case 5: return QString::number(p.PlazoSeguridadFitosanitario);
        case 6: return p.ObservacionesFitosanitario;
        }
        return {};
    }

protected:
    bool CreceTabla() override { return false; }
    void AbreEditor() override {}
    QString TextoEliminar() const override { return {}; }
    void EliminaRegistro(int) override {}

private:
    void LlenaCombos()
    {
        QStringList cultivos;
        for (int j = 1; j <= m_.NumCultivos(); ++j)
            cultivos << m_.Cultivos[j].NombreCultivo;
        comboCultivo_->clear();
        comboCultivo_->addItems(cultivos);
        const int j = m_.CultivoActualProductos;
        comboCultivo_->EstableceTexto(j >= 1 && j <= m_.NumCultivos() ? m_.Cultivos[j].NombreCultivo : QString());
        LlenaPlagas();
    }

    void LlenaPlagas()
    {
        const int j = m_.CultivoActualProductos;
        comboPlagas_->clear();
        for (int a = 1, n = PlagasDeCultivo(m_, j); a <= n; ++a)
            comboPlagas_->addItem(m_.Cultivos[j].PlagasCultivo[a].NombrePlagaCultivo);
        const int a = m_.PlagaActualProductos;
        comboPlagas_->EstableceTexto(a >= 1 && a <= comboPlagas_->count() ? comboPlagas_->itemText(a - 1) : QString());
    }

    // The agent keeps its name in the new crop when that crop has it, at its
    // position there; otherwise none is chosen and nothing is listed.
    void EligeCultivo(int cultivo)
    {
        const QString plaga = comboPlagas_->TextoElegido();
        m_.CultivoActualProductos = qint16(cultivo);
        m_.PlagaActualProductos = 0;
        for (int a = 1, n = PlagasDeCultivo(m_, cultivo); a <= n && !plaga.isEmpty(); ++a)
            if (m_.Cultivos[cultivo].PlagasCultivo[a].NombrePlagaCultivo == plaga) {
                m_.PlagaActualProductos = qint16(a);
                break;
            }
        LlenaPlagas();
        Estrecha();
    }

    void EligePlaga(int plaga)
    {
        m_.PlagaActualProductos = qint16(plaga);
        Estrecha();
    }

    void Estrecha()
    {
        estrecha_ = true;
        Cabecera();
        Rellena();
        Grid()->FijaAspecto();
    }

    ComboElegir* comboCultivo_ = nullptr;
    ComboElegir* comboPlagas_ = nullptr;
    std::shared_ptr<ProductoRecomendado> productos_;
    bool estrecha_ = false;
};

} // namespace

SeccionHub* CreaSeccionProductos(QWidget* hub, Modelo& m)
{
    SeccionHub::Controles c;
    c.seccion = 28;
    c.boton = "BotonProducto";
    c.textoBoton = QStringLiteral("Productos recomendados");
    c.grid = "GridProductos";
    c.imagen = "ImageProductos";
    c.titulo = QStringLiteral("PRODUCTOS RECOMENDADOS SEGÚN CULTIVO Y PLAGA");
    c.informacion = QStringLiteral("Disponer a mano de los productos recomendados para cada plaga y cultivo");
    c.edita = "EditarProductos";
    c.imprime = "ImprimirProductos";
    c.texto = "TextoProductos";
    c.ayudaEdita = QStringLiteral("Añadir y editar productos");
    c.ayudaImprime = QStringLiteral("Imprimir productos");
    return new SeccionProductosPI(hub, m, c);
}

// The catalogue window's lists and the changes to the tree.

#include "masters/form_ges_plagas_cultivo.h"

#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"

#include <QCloseEvent>
#include <QListWidget>

namespace {

const QString kArbolSinPlaga = QStringLiteral("Seleccione un agente externo");
const QString kArbolSinProducto = QStringLiteral("Seleccione un producto");

// Only the first crops of the master have a place in the tree.
const QString kArbolCultivos = QStringLiteral(
    "Solo los 50 primeros cultivos pueden tener agentes. Consulte al distribuidor del programa");
const QString kArbolPlagas =
    QStringLiteral("No se permite mas de 50 agentes por cultivo. Consulte al distribuidor del programa");
const QString kArbolProductos =
    QStringLiteral("No se permite mas de 50 productos por agente. Consulte al distribuidor del programa");

} // namespace

// The chosen crop when it can hold agents, else nullptr.
Cultivo* FormGesPlagasCultivo::CultivoElegido()
{
    if (cultivoElegido_ < 1 || cultivoElegido_ > m_.NumCultivos()
        || Cultivo::CapacidadPlagas(cultivoElegido_) == 0)
        return nullptr;
    return &m_.Cultivos[cultivoElegido_];
}

int FormGesPlagasCultivo::NumPlagasElegido()
{
    const Cultivo* c = CultivoElegido();
    return c ? qBound(0, int(c->NumPlagasCultivo), int(Cultivo::MaxPlagas)) : 0;
}

void FormGesPlagasCultivo::MuestraPlagas()
{
    listaPlagas_->clear();
    const int n = NumPlagasElegido();
    for (int a = 1; a <= n; ++a)
        listaPlagas_->addItem(CultivoElegido()->PlagasCultivo[size_t(a)].NombrePlagaCultivo);
}

// The products of agent place `plaga` of the chosen crop; none for 0.
void FormGesPlagasCultivo::MuestraProductos(int plaga)
{
    listaProductos_->clear();
    if (plaga < 1 || plaga > NumPlagasElegido())
        return;
    const PlagaCultivo& p = CultivoElegido()->PlagasCultivo[size_t(plaga)];
    const int n = qBound(0, int(p.NumProductosPlagaCultivo), int(PlagaCultivo::MaxProductos));
    for (int k = 1; k <= n; ++k)
        listaProductos_->addItem(p.NombreProductoPlagaCultivo[size_t(k)]);
}

void FormGesPlagasCultivo::Prompts()
{
    comboPlagas_->EstableceTexto(kArbolSinPlaga);
    comboProductos_->EstableceTexto(kArbolSinProducto);
}

void FormGesPlagasCultivo::EligeCultivo(int cultivo)
{
    cultivoElegido_ = cultivo;
    MuestraPlagas();
    listaProductos_->clear();
    seleccionPlaga_ = 0;
    seleccionProducto_ = 0;
    m_.EdicionPlagaCultivo.Modificado = -1;
}

// A click on an agent, or what selecting one counts as.
void FormGesPlagasCultivo::PulsaPlaga(int plaga)
{
    seleccionPlaga_ = plaga;
    seleccionProducto_ = 0;
    listaPlagas_->setCurrentRow(plaga - 1);
    comboProductos_->EstableceTexto(kArbolSinProducto);
    const QString etiqueta = listaPlagas_->item(plaga - 1)->text();
    for (const Plaga& p : m_.Plagas)
        if (etiqueta == EtiquetaPlagaCultivo(p.NombreComunPlaga, p.NombreCientificoPlaga)
            || etiqueta == p.NombreComunPlaga) {
            comboPlagas_->EstableceTexto(etiqueta);
            break;
        }
    MuestraProductos(plaga);
    m_.EdicionPlagaCultivo.Modificado = -1;
}

void FormGesPlagasCultivo::PulsaProducto(int producto)
{
    seleccionProducto_ = producto;
    Prompts();
}

void FormGesPlagasCultivo::AgregaPlaga()
{
    const int plaga = plagaElegida_ ? plagaElegida_ : m_.NumPlagas();
    if (cultivoElegido_ < 1 || plaga < 1 || plaga > m_.NumPlagas())
        return;
    Cultivo* c = CultivoElegido();
    if (!c) {
        Dialogo::Aviso(this, kArbolCultivos);
        return;
    }
    const QString etiqueta = EtiquetaPlagaCultivo(m_.Plagas[plaga].NombreComunPlaga,
                                                  m_.Plagas[plaga].NombreCientificoPlaga);
    const int n = NumPlagasElegido();
    bool esta = false;
    for (int a = 1; a <= n; ++a)
        esta = esta || c->PlagasCultivo[size_t(a)].NombrePlagaCultivo == etiqueta;
    if (!esta && n >= Cultivo::MaxPlagas) {
        Dialogo::Aviso(this, kArbolPlagas);
        return;
    }
    if (!esta) {
        c->PlagasCultivo[size_t(n + 1)] = PlagaCultivo{};
        c->PlagasCultivo[size_t(n + 1)].NombrePlagaCultivo = etiqueta;
        c->NumPlagasCultivo = qint16(n + 1);
    }
    MuestraPlagas();
    if (NumPlagasElegido() > 0)
        PulsaPlaga(NumPlagasElegido());
    Prompts();
    m_.EdicionPlagaCultivo.Modificado = -1;
}

void FormGesPlagasCultivo::QuitaPlaga()
{
    const int n = NumPlagasElegido();
    if (seleccionPlaga_ < 1 || seleccionPlaga_ > n)
        return;
    Cultivo* c = CultivoElegido();
    for (int a = seleccionPlaga_; a < n; ++a)
        c->PlagasCultivo[size_t(a)] = c->PlagasCultivo[size_t(a + 1)];
    c->PlagasCultivo[size_t(n)] = PlagaCultivo{};
    c->NumPlagasCultivo = qint16(n - 1);
    seleccionPlaga_ = 0;
    seleccionProducto_ = 0;
    MuestraPlagas();
    listaProductos_->clear();
    m_.EdicionPlagaCultivo.Modificado = -1;
}

// The agent place a product command works on: the selected one, else the
// crop's last, which then counts as selected; 0 when the crop has none.
int FormGesPlagasCultivo::PlagaDeTrabajo()
{
    const int n = NumPlagasElegido();
    if (n == 0)
        return 0;
    if (seleccionPlaga_ < 1 || seleccionPlaga_ > n) {
        seleccionPlaga_ = n;
        listaPlagas_->setCurrentRow(n - 1);
    }
    return seleccionPlaga_;
}

void FormGesPlagasCultivo::AgregaProducto()
{
    const int producto = productoElegido_ ? productoElegido_ : m_.Fitosanitarios.Num();
    const int plaga = PlagaDeTrabajo();
    if (plaga == 0 || producto < 1 || producto > m_.Fitosanitarios.Num())
        return;
    PlagaCultivo& p = CultivoElegido()->PlagasCultivo[size_t(plaga)];
    const Fitosanitario& f = m_.Fitosanitarios[producto];
    const QString etiqueta = EtiquetaProductoPlagaCultivo(f.NombreComercialFitosanitario, f.FormuladoFitosanitario);
    const int n = qBound(0, int(p.NumProductosPlagaCultivo), int(PlagaCultivo::MaxProductos));
    bool esta = false;
    for (int k = 1; k <= n; ++k)
        esta = esta || p.NombreProductoPlagaCultivo[size_t(k)] == etiqueta;
    if (!esta && n >= PlagaCultivo::MaxProductos) {
        Dialogo::Aviso(this, kArbolProductos);
        return;
    }
    if (!esta) {
        p.NombreProductoPlagaCultivo[size_t(n + 1)] = etiqueta;
        p.NumProductosPlagaCultivo = qint16(n + 1);
    }
    seleccionProducto_ = 0;
    MuestraProductos(plaga);
    Prompts();
    m_.EdicionPlagaCultivo.Modificado = -1;
}

void FormGesPlagasCultivo::QuitaProducto()
{
    const int plaga = PlagaDeTrabajo();
    if (plaga == 0)
        return;
    PlagaCultivo& p = CultivoElegido()->PlagasCultivo[size_t(plaga)];
    const int n = qBound(0, int(p.NumProductosPlagaCultivo), int(PlagaCultivo::MaxProductos));
    if (seleccionProducto_ < 1 || seleccionProducto_ > n)
        return;
    for (int k = seleccionProducto_; k < n; ++k)
        p.NombreProductoPlagaCultivo[size_t(k)] = p.NombreProductoPlagaCultivo[size_t(k + 1)];
    p.NombreProductoPlagaCultivo[size_t(n)].clear();
    p.NumProductosPlagaCultivo = qint16(n - 1);
    seleccionProducto_ = 0;
    MuestraProductos(plaga);
    m_.EdicionPlagaCultivo.Modificado = -1;
}

// The crop and agent shown are kept for the integrated-production window
// and the next opening; the tree is written when it changed.
void FormGesPlagasCultivo::Acepta()
{
    if (terminado_)
        return;
    m_.CultivoActualProductos = qint16(cultivoElegido_);
    m_.PlagaActualProductos = qint16(seleccionPlaga_);
    if (m_.EdicionPlagaCultivo.Modificado == -1) {
        GrabaFicheroCultivos(m_);
        m_.EdicionPlagaCultivo.Modificado = 0;
    }
    Termina();
    QDialog::accept();
}

// The user cancelled: the tree, the stored choices and the flag go back to
// what they were when the window opened, and nothing is written.
void FormGesPlagasCultivo::Cancela()
{
    if (terminado_)
        return;
    for (size_t i = 0; i < copia_.size(); ++i) {
        const int c = int(i) + 1;
        if (c > m_.NumCultivos())
            break;
        m_.Cultivos[c].NumPlagasCultivo = copia_[i].num;
        m_.Cultivos[c].PlagasCultivo = copia_[i].plagas;
    }
    m_.CultivoActualProductos = cultivoActualAntes_;
    m_.PlagaActualProductos = plagaActualAntes_;
    m_.EdicionPlagaCultivo.Modificado = modificadoAntes_;
    Termina();
    QDialog::reject();
}

// The close box writes what changed and forgets the crop and agent shown,
// so the next opening shows the last crop.
void FormGesPlagasCultivo::closeEvent(QCloseEvent* e)
{
    if (!terminado_) {
        m_.CultivoActualProductos = qint16(cultivoElegido_);
        m_.PlagaActualProductos = qint16(seleccionPlaga_);
        if (m_.EdicionPlagaCultivo.Modificado == -1)
            GrabaFicheroCultivos(m_);
        m_.EdicionPlagaCultivo.Modificado = 0;
        m_.CultivoActualProductos = 0;
        m_.PlagaActualProductos = 0;
        Termina();
    }
    e->accept();
    QDialog::done(QDialog::Rejected);
}

void FormGesPlagasCultivo::Termina()
{
    terminado_ = true;
    cultivoElegido_ = plagaElegida_ = productoElegido_ = seleccionPlaga_ = seleccionProducto_ = 0;
}

#include "platform/impresion_sistema.h"

#include "platform/biblioteca_diferida.h"

#include <QFile>
#include <QPagedPaintDevice>

namespace {

const ModuloImpresion* ModuloImpresionCargado()
{
    static const auto* modulo = static_cast<const ModuloImpresion*>(
        CargaModuloPrograma(ModuloPrograma::Impresion, kEntradaModuloImpresion));
    return modulo;
}

} // namespace

std::unique_ptr<QPagedPaintDevice> CreaImpresoraSistema()
{
    const ModuloImpresion* m = ModuloImpresionCargado();
    return std::unique_ptr<QPagedPaintDevice>(m ? m->Crea() : nullptr);
}

bool HayImpresionSistema() { return ModuloImpresionCargado() != nullptr; }

QString TextoFaltaImpresion() { return TextoFaltaBiblioteca(FicheroModulo(ModuloPrograma::Impresion)); }

void PreparaImpresoraSistema(QPagedPaintDevice& impresora, const AjustesImpresora& ajustes)
{
    if (const ModuloImpresion* m = ModuloImpresionCargado())
        m->Prepara(impresora, ajustes);
}

void SalidaPdf(QPagedPaintDevice& impresora, const QString& fichero)
{
    if (const ModuloImpresion* m = ModuloImpresionCargado())
        m->SalidaPdf(impresora, fichero);
}

bool PdfCompleto(const QString& fichero)
{
    // The mark stands on the last line, after which only a line end or a
    // few blanks may follow.
    constexpr qint64 kColaPdf = 32;
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly) || f.size() < kColaPdf)
        return false;
    return f.seek(f.size() - kColaPdf) && f.read(kColaPdf).contains("%%EOF");
}

QString FicheroPdf(const QPagedPaintDevice& impresora)
{
    const ModuloImpresion* m = ModuloImpresionCargado();
    return m ? m->FicheroPdf(impresora) : QString();
}

bool ImpresoraValida(const QPagedPaintDevice& impresora)
{
    const ModuloImpresion* m = ModuloImpresionCargado();
    return m && m->Valida(impresora);
}

void AbortaImpresion(QPagedPaintDevice& impresora)
{
    if (const ModuloImpresion* m = ModuloImpresionCargado())
        m->Aborta(impresora);
}

bool DialogoImpresoraSistema(QWidget* padre, QPagedPaintDevice& impresora, const QString& titulo,
                             bool haySeleccion, bool* soloSeleccion)
{
    const ModuloImpresion* m = ModuloImpresionCargado();
    return m && m->Dialogo(padre, impresora, titulo, haySeleccion, soloSeleccion);
}

ResultadoPropiedades PropiedadesImpresoraSistema(QWidget* padre, AjustesImpresora& ajustes)
{
    const ModuloImpresion* m = ModuloImpresionCargado();
    return m ? m->Propiedades(padre, ajustes) : ResultadoPropiedades::Fallo;
}

ImpresorasSistema ListaImpresorasSistema()
{
    const ModuloImpresion* m = ModuloImpresionCargado();
    return m ? m->Lista() : ImpresorasSistema();
}

// The expense/income chart of the main window and its "Opciones" settings.

#include "shell/form_ges_general.h"
#include "shell/portada_inicio.h"

#include "base/enteros.h"
#include "base/textos.h"
#include "core/importes.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/graficos.h"
#include "platform/imagen_fichero.h"
#include "platform/medidas.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <cfloat>

QAbstractScrollArea* FormGesGeneral::VistaGrafico()
{
    if (msChart1_)
        return msChart1_;
    // Made last among the start screen's children, as when it was made with
    // them, so it stays above them.
    msChart1_ = CreaVistaGrafico(areaPortada_);
    msChart1_->setObjectName(QStringLiteral("MSChart1"));
    msChart1_->resize(PixelesDeTwips(6000), PixelesDeTwips(4500));
    msChart1_->hide();
    msChart1_->installEventFilter(this);
    msChart1_->viewport()->installEventFilter(this);
    return msChart1_;
}

void FormGesGeneral::ActivateGrafico()
{
    // The entries' totals as the book shows them, summed in cents; a
    // transfer moves money between accounts and is neither.
    Centimos gastosCentimos = 0;
    Centimos ingresosCentimos = 0;
    for (const Apunte& a : m_.Apuntes) {
        if (a.CampañaApunte != m_.CampañaActual || a.TransferenciaApunte == -1)
            continue;
        if (a.GastoApunte == -1)
            gastosCentimos += CifrasDeApunte(a).total;
        else if (a.GastoApunte == 0)
            ingresosCentimos += CifrasDeApunte(a).total;
    }
    const double gastos = EnEuros(gastosCentimos);
    const double ingresos = EnEuros(ingresosCentimos);
    m_.TotalGastos = gastos;
    m_.TotalIngresos = ingresos;
    const double suma = gastos + ingresos;
    if (suma == 0) {
        if (msChart1_)
            msChart1_->hide();
        return;
    }
    const double porcentajes[] = {gastos * 100 / suma, ingresos * 100 / suma};
    std::vector<PorcionTarta> porciones;
    for (int k = 0; k < 2; ++k) {
        // Amounts of both signs that nearly cancel out give percentages past
        // any integer: such a slice goes without its figure.
        const double redondeado = std::round(porcentajes[k]);
        porciones.push_back({QStringLiteral("Column %1").arg(k + 1), porcentajes[k],
                             CabeEnEntero(redondeado) ? QStringLiteral("%1%").arg(int(redondeado)) : QString()});
    }
    QFont fuente = VistaGrafico()->font();
    fuente.setPointSize(10);
    PonTarta(msChart1_, QStringLiteral(" Porcentajes de gastos/ingresos "), porciones, fuente);
    msChart1_->show();
    msChart1_->raise();
}

bool FormGesGeneral::EventoGrafico(QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        msChart1_->hide();
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        origenArrastre_ = static_cast<QMouseEvent*>(e)->position().toPoint();
        return false;
    }
    if (e->type() == QEvent::MouseMove) {
        auto* raton = static_cast<QMouseEvent*>(e);
        if (raton->buttons() != Qt::NoButton)
            msChart1_->move(msChart1_->pos() + raton->position().toPoint() - origenArrastre_);
    }
    return false;
}

void FormGesGeneral::OpcionNombreImpuesto()
{
    const QString r = Dialogo::Entrada(this,
                                       QStringLiteral("El nombre de Impuesto actual es: ") + m_.NombreImpuesto
                                           + QStringLiteral(". Introduce un nombre de Impuesto válido para modificarlo"),
                                       QStringLiteral("Nombre de Impuesto"), m_.NombreImpuesto);
    if (r.isEmpty())
        return;
    m_.NombreImpuesto = r;
    GrabaFicheroGeneral(m_);
}

void FormGesGeneral::OpcionTipoIva(bool compras)
{
    float& tipo = compras ? m_.TipoIvaCompras : m_.TipoIvaVentas;
    if (tipo == 0)
        tipo = compras ? 21 : 12;
    const QString r = Dialogo::Entrada(this, QStringLiteral("Introduce el tipo de impuesto válido en %"),
                                       QStringLiteral("Tipo de impuesto"), TextoNumero(tipo));
    if (r.isEmpty())
        return;
    // A purchase rate may be typed with a minus sign; a sales rate may not.
    tipo = float(NumeroDeRespuesta(r, compras));
    GrabaFicheroGeneral(m_);
}

void FormGesGeneral::OpcionMoneda()
{
    QString pregunta;
    if (!m_.SignoMoneda.isEmpty()) {
        pregunta = QStringLiteral("El signo de moneda actual es: ") + m_.SignoMoneda
                   + QStringLiteral(". Introduce un signo de moneda válido para modificarlo");
    } else {
        m_.SignoMoneda = QStringLiteral("€");
        pregunta = QStringLiteral("Introduce un signo de moneda válido");
    }
    const QString r = Dialogo::Entrada(this, pregunta, QStringLiteral("Signo de moneda"), m_.SignoMoneda);
    if (r.isEmpty())
        return;
    m_.SignoMoneda = r;
    GrabaFicheroGeneral(m_);
}

void FormGesGeneral::OpcionInsertarImagen()
{
    const QString ruta = Dialogo::AbrirFichero(this, QStringLiteral("Abrir Archivo de dibujo"), m_.RutaPrograma,
                                               QStringLiteral("Archivos de Imágenes (*.Bmp *.bmp *.jpg *.JPG)"));
    if (ruta.isEmpty())
        return;
    m_.RutaImagenPortada = ruta;
    GrabaFicheroGeneral(m_);
    const QImage portada = CargaImagen(ruta);
    if (!portada.isNull())
        portada_->PonImagen(QPixmap::fromImage(portada));
}

void FormGesGeneral::OpcionQuitarImagen()
{
    m_.RutaImagenPortada.clear();
    portada_->PonImagen(QPixmap());
    GrabaFicheroGeneral(m_);
}

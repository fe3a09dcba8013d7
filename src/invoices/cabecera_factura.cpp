#include "invoices/cabecera_factura.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/iconos.h"
#include "platform/medidas.h"
#include "ventanas/controles.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/filtro_destinatario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* CajaImporteCabecera(QWidget* padre, const char* nombre)
{
    auto* c = Caja(padre, nombre);
    c->setAlignment(Qt::AlignRight);
    c->setMaximumWidth(PixelesDeTwips(1700));
    return c;
}

} // namespace

bool PagareVencido(qint16 pendiente, qint16 automatico, qint16 dias, double vencimiento, double hoy)
{
    return pendiente != 0 && automatico != 0 && dias > 0 && vencimiento < hoy;
}

bool ImporteDeTexto(const QString& texto, double* valor)
{
    const QLocale local;
    QString t = texto.trimmed();
    t.remove(local.groupSeparator());
    t.replace(local.decimalPoint(), QStringLiteral("."));
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    if (t.startsWith(QLatin1Char('.')) || t.startsWith(QStringLiteral("-.")))
        t.insert(t.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && valor)
        *valor = v;
    return ok;
}

QString TextoImporteCabecera(double valor)
{
    return TextoImporte(valor);
}

float ImporteMostrado(float valor)
{
    double v = 0;
    return ImporteDeTexto(TextoImporteCabecera(valor), &v) ? float(v) : 0.0f;
}

ControlesCabecera::ControlesCabecera(Modelo& m, QDialog* ventana)
{
    Crea(m, ventana);
    Coloca(m, ventana);
}

void ControlesCabecera::Crea(Modelo&, QDialog* v)
{
    labelExplotacion = Etiqueta(v, "LabelExplotacion");
    QFont negrita = labelExplotacion->font();
    negrita.setBold(true);
    labelExplotacion->setFont(negrita);
    label19 = Etiqueta(v, "Label19");
    label19->setFont(negrita);
    fecha = new FechaCampo(v, "TextFechaGI");
    fecha->Caja()->setMinimumWidth(fecha->Caja()->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));
    checkPendiente = new QCheckBox(QStringLiteral("Marcar si el gasto o ingreso esta pendiente de pago"), v);
    checkPendiente->setObjectName(QStringLiteral("CheckPendiente"));
    despliegaGrupos = BotonDespliegue(v, "DespliegaGrupos");
    despliegaDestinatario = BotonDespliegue(v, "DespliegaDestinatario");
    textImporte = CajaImporteCabecera(v, "TextImporte");
    textImporteIva = CajaImporteCabecera(v, "TextImporteIva");
    textTotal = CajaImporteCabecera(v, "TextTotal");
    for (int k = 1; k <= 3; ++k)
        monedas << Etiqueta(v, QStringLiteral("LabelMoneda%1").arg(k).toUtf8().constData());
    textAnotaciones = Caja(v, "TextAnotaciones");
    comboCuentaOrigen = CreaComboElegir(v, "ComboCuentaOrigen", 24);
    despliegaCuenta = BotonDespliegue(v, "DespliegaCuenta");
    botonCuenta = BotonIcono(v, "BotonCuenta", QStringLiteral("+"), QStringLiteral("Nueva cuenta"), 20);
    labelPago = Etiqueta(v, "LabelPago", QStringLiteral("Forma de pago:"));
    comboPago = new QComboBox(v);
    comboPago->setObjectName(QStringLiteral("ComboPago"));
    textLote = Caja(v, "TextLote");
    textAlbaran = Caja(v, "TextAlbaran");
    labelDias = Etiqueta(v, "LabelDias", QStringLiteral("Nº de días:"));
    textDias = new CajaEntera(v);
    textDias->setObjectName(QStringLiteral("TextDias"));
    textDias->setMaximumWidth(PixelesDeTwips(800));
    numeros1 = Boton(v, "Numeros1", QStringLiteral("Confirmar"), QStringLiteral("Confirmar los días"));
    label4 = Etiqueta(v, "Label4", QStringLiteral("Vencimiento pagaré:"));
    label5 = Etiqueta(v, "Label5");
    checkApunte = new QCheckBox(QStringLiteral("Realizar apunte automático al vencimiento"), v);
    checkApunte->setObjectName(QStringLiteral("CheckApunte"));
    labelCuentaFinal = Etiqueta(v, "LabelCuentaFinal", QStringLiteral("Transferir a la cuenta:"));
    comboCuentaFinal = CreaComboElegir(v, "ComboCuentaFinal", 24);
    agregarArchivo = Boton(v, "AgregarArchivo", QStringLiteral("Adjuntar documento"));
    verArchivo = Boton(v, "VerArchivo", QStringLiteral("Ver documento"));
    labelNombreFichero = Etiqueta(v, "LabelNombreFichero");
    labelNombreFichero->setToolTip(QStringLiteral("Nombre del fichero digital"));
    botonDesglose = Boton(v, "BotonDesglose", QStringLiteral("Desglose"), QStringLiteral("Líneas de la factura"));
    botonAceptar = Boton(v, "BotonAceptar", QStringLiteral("Aceptar y salir"));
}

void ControlesCabecera::Coloca(Modelo& m, QDialog* v)
{
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(labelExplotacion, 1);
    cabecera->addWidget(label19);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    int f = 0;
    auto* fechaFila = new QHBoxLayout;
    fechaFila->addWidget(fecha->Caja());
    fechaFila->addWidget(fecha->Boton());
    fechaFila->addSpacing(20);
    fechaFila->addWidget(checkPendiente);
    fechaFila->addStretch(1);
    g->addWidget(new QLabel(QStringLiteral("Fecha"), v), f, 0);
    g->addLayout(fechaFila, f++, 1, 1, 4);

    destinatario = new FiltroDestinatario(
        m, v, g, f,
        {"ComboGruposGI", "BotonGrupos", "ComboDestinatarioGI", "BotonReceptor", "VerDestinatarioGI",
         QStringLiteral("Grupos"), QStringLiteral("Proveedor"), QStringLiteral("Nuevo destinatario"),
         QStringLiteral("Ver destinatario")});
    destinatario->BotonVer()->hide();
    g->addWidget(despliegaGrupos, f, 3);
    g->addWidget(despliegaDestinatario, f + 1, 3);
    f += 2;

    g->addWidget(new QLabel(QStringLiteral("Cuenta bancaria utilizada para el pago"), v), f, 0);
    g->addWidget(comboCuentaOrigen, f, 1);
    g->addWidget(botonCuenta, f, 2);
    g->addWidget(despliegaCuenta, f++, 3);
    g->addWidget(labelCuentaFinal, f, 0);
    g->addWidget(comboCuentaFinal, f++, 1);

    auto* pago = new QHBoxLayout;
    pago->addWidget(labelPago);
    pago->addWidget(comboPago);
    pago->addSpacing(12);
    pago->addWidget(labelDias);
    pago->addWidget(textDias);
    pago->addWidget(numeros1);
    pago->addSpacing(12);
    pago->addWidget(label4);
    pago->addWidget(label5);
    pago->addStretch(1);
    g->addLayout(pago, f++, 0, 1, 5);
    g->addWidget(checkApunte, f++, 1, 1, 4);

    auto* numeros = new QHBoxLayout;
    numeros->addWidget(new QLabel(QStringLiteral("Nº lote"), v));
    numeros->addWidget(textLote);
    numeros->addSpacing(12);
    numeros->addWidget(new QLabel(QStringLiteral("Nº factura"), v));
    numeros->addWidget(textAlbaran);
    g->addLayout(numeros, f++, 0, 1, 5);

    auto* importes = new QHBoxLayout;
    const QString textos[] = {QStringLiteral("Importe"), QStringLiteral("Impuesto"), QStringLiteral("Total")};
    QLineEdit* cajas[] = {textImporte, textImporteIva, textTotal};
    for (int k = 0; k < 3; ++k) {
        importes->addWidget(new QLabel(textos[k], v));
        importes->addWidget(cajas[k]);
        monedas[k]->setMinimumWidth(PixelesDeTwips(300));
        importes->addWidget(monedas[k]);
        importes->addSpacing(10);
    }
    importes->addStretch(1);
    g->addLayout(importes, f++, 0, 1, 5);

    g->addWidget(new QLabel(QStringLiteral("Anotaciones"), v), f, 0);
    g->addWidget(textAnotaciones, f++, 1, 1, 4);
    auto* documento = new QHBoxLayout;
    documento->addWidget(agregarArchivo);
    documento->addWidget(verArchivo);
    documento->addWidget(labelNombreFichero, 1);
    g->addLayout(documento, f++, 0, 1, 5);
    g->setColumnStretch(1, 1);

    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(botonDesglose);
    pie->addWidget(botonAceptar);

    auto* capa = new QVBoxLayout(v);
    capa->addLayout(cabecera);
    capa->addSpacing(6);
    capa->addLayout(g);
    capa->addStretch(1);
    capa->addLayout(pie);
}

void ControlesCabecera::MuestraPagare(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{labelDias, textDias, numeros1})
        w->setVisible(visible);
    if (!visible) {
        label4->hide();
        label5->hide();
        checkApunte->setEnabled(false);
    }
}

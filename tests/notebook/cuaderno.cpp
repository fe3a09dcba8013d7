#include "cuaderno.h"

#include "base/textos.h"
#include "holding/form_ges_finca.h"
#include "support/ayuda.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>

ConCampaña::ConCampaña() : ConExplotacion(QStringLiteral("Sur"), {QStringLiteral("2026")}, 1) {}

ConCampaña::~ConCampaña()
{
    CierraHub(hub);
}

FormGesCampo* ConCampaña::AbreCuaderno(int seccion)
{
    m->Seccion = seccion;
    hub = new FormGesCampo(*m, nullptr);
    hub->resize(1200, 700);
    hub->Carga();
    hub->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(hub));
    QApplication::processEvents();
    return hub;
}

void ConCampaña::LlenaRegistros()
{
    Modelo& x = *m;
    LlenaSectoresFincasCultivos(x, 2.5f);
    for (const char* n : {"Ana Ruiz", "Luis Gil"}) {
        x.Asesores.Crece();
        x.Asesores.Ultima().NombreAsesor = QString::fromUtf8(n);
        x.Asesores.Ultima().NombreTratadorAsesor = QString::fromUtf8(n) + QStringLiteral(" (aplicador)");
    }
    x.Maquinas.Crece();
    x.Maquinas.Ultima().NombreMaquina = QStringLiteral("Atomizador");
    AñadePlaga(x, 1, "Mosca", "Bactrocera oleae");
    AñadePlaga(x, 2, "Repilo", "");
    AñadePlaga(x, 5, "Crisopa", "Chrysoperla carnea");
    auto producto = [&](const char* nombre, const char* cultivo, const char* plagaTexto, float precio,
                        const char* envase, float dosis, const char* unidadDosis, qint16 ps) {
        x.Fitosanitarios.Crece();
        Fitosanitario& f = x.Fitosanitarios.Ultima();
        f.NombreComercialFitosanitario = QString::fromUtf8(nombre);
        f.CultivoFitosanitario = QString::fromUtf8(cultivo);
        f.PlagaFitosanitario = QString::fromUtf8(plagaTexto);
        f.PrecioFitosanitario = precio;
        f.UnidadEnvaseFitosanitario = QString::fromUtf8(envase);
        f.DosisFitosanitario = dosis;
        f.UnidadDosisFitosanitario = QString::fromUtf8(unidadDosis);
        f.PlazoSeguridadFitosanitario = ps;
    };
    producto("Dimetoato 40", "Olivo", "Mosca", 12, "Kg.", 0.5f, "l./Ha", 30);
    producto("Cobre 50", "Olivo", "Repilo", 8, "Lt.", 2, "Kg./Ha", 15);
    producto("Spinosad", "Olivo", "Mosca", 100, "M3.", 1, "cc./lt.", 7);
    producto("Azufre", "Almendro", "Oidio", 3, "", 0, "", 0);
    for (const auto& [nombre, precio, envase] :
         {std::tuple{"Quelato Fe", 20.0f, "Kg."}, std::tuple{"Foliar NPK", 4.0f, "Lt."}}) {
        x.Fertilizantes.Crece();
        Fertilizante& f = x.Fertilizantes.Ultima();
        f.NombreComercialFertilizante = QString::fromUtf8(nombre);
        f.PrecioFertilizante = precio;
        f.UnidadEnvaseFertilizante = QString::fromUtf8(envase);
    }
}

Tabla<Tratamiento> ConCampaña::TratamientosEnFichero() const
{
    return TablaEnFichero(*m, LeeFicheroTratamientos, &Modelo::Tratamientos);
}

Tratamiento TratamientoDistinto(int k)
{
    Tratamiento t;
    const QString s = QStringLiteral("-%1").arg(k);
    const float f = float(k);
    const qint16 b = qint16(k % 2 ? -1 : 0);
    t.FechaTratamiento = 46000 + k;
    t.VolumenCaldoTratamiento = 100 + f;
    for (int n = 1; n <= kLineasTratamiento; ++n) {
        const ColumnasLineaTratamiento& l = LineaTratamiento(n);
        t.*l.Producto = QStringLiteral("P%1").arg(n) + s;
        t.*l.Fertilizante = b;
        t.*l.Cantidad = f * 10 + float(n);
        t.*l.Unidad = QStringLiteral("U%1").arg(n) + s;
        t.*l.Precio = f * 100 + float(n);
        t.*l.Dosis = f + float(n) / 10;
        t.*l.UnidadDosis = QStringLiteral("D%1").arg(n) + s;
        t.*l.PlazoSeguridad = qint16(k * 10 + n);
    }
    t.CosteProductosTratamiento = 1000 + f;
    t.CosteMOTratamiento = 2000 + f;
    t.PorParcelaTratamiento = b;
    t.CosteTratamiento = 3000 + f;
    t.Trampas1Tratamiento = qint16(k);
    t.Trampas2Tratamiento = qint16(k + 1);
    t.SemillaTratamiento = b;
    t.PostcosechaTratamiento = b;
    t.LocalesTratamiento = b;
    t.VehiculosTratamiento = b;
    t.DescontadoTratamiento = b;
    t.BloquearPrecioTratamiento = b;
    for (TextoFila* c : {&t.FincaTratamiento, &t.TecnicoTratamiento, &t.AplicadorTratamiento,
                       &t.AlternativasTratamiento, &t.PlagaTratamiento, &t.MaquinariaTratamiento,
                       &t.ObservacionesTratamiento, &t.CultivoTratamiento, &t.EficaciaTratamiento,
                       &t.DistanciaTratamiento, &t.JustificacionTratamiento, &t.ClimaTratamiento,
                       &t.Fauna1Tratamiento, &t.Fauna2Tratamiento})
        *c = QStringLiteral("T") + QString::number(quintptr(c) - quintptr(&t)) + s;
    return t;
}

void FincaNuevaEnModal(const QString& nombre)
{
    EnModal<FormGesFinca>([nombre](FormGesFinca& f) {
        Escribe(Caja(f, "TextNombreFinca"), nombre);
        Pulsa(f, "AceptarFinca");
    });
}

bool MuestraTodoElTexto(const QWidget* control)
{
    QRect dentro;
    QString texto;
    if (auto* lista = qobject_cast<const QComboBox*>(control)) {
        QStyleOptionComboBox o;
        o.initFrom(lista);
        o.editable = lista->isEditable();
        dentro = lista->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, lista);
        texto = lista->currentText();
    } else if (auto* caja = qobject_cast<const QLineEdit*>(control)) {
        QStyleOptionFrame o;
        o.initFrom(caja);
        dentro = caja->style()->subElementRect(QStyle::SE_LineEditContents, &o, caja);
        texto = caja->text();
    }
    return dentro.width() >= control->fontMetrics().horizontalAdvance(texto) + 4;
}

// The text report of the notebook's treatments.

#include "base/textos.h"
#include "informe_ayuda_test.h"

namespace prueba_informe_tratamientos_test {

namespace {

const QString kTitulo = Blancos(16) + QStringLiteral("REALIZACIÓN DE TRATAMIENTOS");
const QString kRegla = Blancos(16) + QString(27, QLatin1Char('-'));

void ExplotacionConMarcas(Modelo& m, qint16 baja, qint16 gestion)
{
    m.Explotaciones.Crece();
    m.Explotaciones.Ultima().BajaUtilizacionExplotacion = baja;
    m.Explotaciones.Ultima().GestionPlagasExplotacion = gestion;
    m.ExplotacionActual = 1;
}

QString Dos(const char* a, const char* b)
{
    return (Blancos(5) + QString::fromUtf8(a)).leftJustified(63, QLatin1Char(' ')) + QString::fromUtf8(b);
}

} // namespace

TEST(InformeTratamientos, UnRegistroCompleto)
{
    BancoInforme b;
    b.m.Tratamientos.Crece();
    Tratamiento& t = b.m.Tratamientos.Ultima();
    t.FechaTratamiento = DiaOle(QDate(2026, 3, 5));
    t.FincaTratamiento = QStringLiteral("S1");
    t.PorParcelaTratamiento = -1;
    t.TecnicoTratamiento = QStringLiteral("Ana");
    t.CultivoTratamiento = QStringLiteral("Olivo");
    t.VolumenCaldoTratamiento = 800;
    t.Producto1Tratamiento = QStringLiteral("Dimetoato");
    t.Cantidad1Tratamiento = 2.5f;
    t.Unidad1Tratamiento = QStringLiteral("lt.");
    t.Dosis1Tratamiento = 0.5f;
    t.UnidadDosis1Tratamiento = QStringLiteral("l./Ha");
    t.PlazoSeguridad1Tratamiento = 30;
    t.Producto3Tratamiento = QStringLiteral("Cobre");
    t.Unidad3Tratamiento = QStringLiteral("kg.");
    t.Dosis3Tratamiento = -1;
    t.DistanciaTratamiento = QStringLiteral("> 50");
    ComparaLineas(b.Informe(13), {
        QString(), kTitulo, kRegla,
        Campo(QStringLiteral("Número de orden: "), 27, QStringLiteral(" 1")),
        Campo(QStringLiteral("Fecha de tratamiento:"), 27, QStringLiteral("05/03/2026")),
        Campo(QStringLiteral("En la parcela: "), 28, QStringLiteral("S1")),
        Campo(QStringLiteral("Técnico responsable: "), 28, QStringLiteral("Ana")),
        Campo(QStringLiteral("Cultivo receptor: "), 28, QStringLiteral("Olivo")),
        Campo(QStringLiteral("Volumen de caldo: "), 27, QStringLiteral(" 800 litros")),
        Campo(QStringLiteral("Producto 1: "), 27, QStringLiteral(" 2.5 lt. de Dimetoato a dosis de 0.5 l./Ha  P.S.: 30 días")),
        Campo(QStringLiteral("Producto 3: "), 27, QStringLiteral(" 0 kg. de Cobre")),
        Campo(QStringLiteral("Distancia a pozos/masas de agua: "), 38, QStringLiteral("> 50 metros")),
        QString(), QString(), QString(),
    });
}

TEST(InformeTratamientos, LineasDeCierreSegunLaExplotacion)
{
    const QString exenta = QStringLiteral("\n\n") + Blancos(5)
                           + QStringLiteral("Explotación excenta de asesoramiento por baja utilización de "
                                            "productos fitosanitarios (Art. 10.3 del R.D. 1311/2012) ");
    const QString validar = QStringLiteral("\n\n") + Blancos(5) + QStringLiteral("VALIDAR LOS TRATAMIENTOS: \n\n")
                            + Dos("VALIDACIÓN INTERMEDIA", "VALIDACIÓN  FINAL") + QStringLiteral("\n")
                            + Dos("FIRMA:", "FIRMA:") + QStringLiteral("\n\n\n\n\n") + Dos("Nº ROPO:", "Nº ROPO:")
                            + QStringLiteral("\n") + Dos("FECHA:", "FECHA:") + QStringLiteral("\n");
    struct Caso {
        bool explotacion;
        qint16 baja, gestion;
        QString cierre;
    };
    const Caso casos[] = {
        {true, 0, 0, {}}, {true, -1, 0, exenta}, {true, 0, -1, validar}, {true, -1, -1, validar}, {false, -1, -1, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cierre.toStdString());
        BancoInforme b;
        if (c.explotacion)
            ExplotacionConMarcas(b.m, c.baja, c.gestion);
        const QString texto = QStringLiteral("\n") + kTitulo + QStringLiteral("\n") + kRegla + c.cierre + QStringLiteral("\n\n");
        ComparaLineas(b.Informe(13), texto.split(QLatin1Char('\n')));
    }
}

}  // namespace prueba_informe_tratamientos_test

// The text reports of the notebook's analyses, harvest sold, machinery
// inspections and work reports.

#include "base/textos.h"
#include "informe_ayuda_test.h"

namespace prueba_informe_campo_test {

namespace {

QString TituloCampo(int blancos, const char* titulo)
{
    return Blancos(blancos) + QString::fromUtf8(titulo);
}

QString ReglaCampo(int blancos, int guiones)
{
    return Blancos(blancos) + QString(guiones, QLatin1Char('-'));
}

// The recipient "Lab Sur" at "C/ Mayor", and another with no address.
void Destinatarios(Modelo& m)
{
    m.Destinatarios.Crece();
    m.Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Lab Sur");
    m.Destinatarios.Ultima().DireccionDestinatario = QStringLiteral("C/ Mayor");
}

QStringList Bloque(bool direcciones)
{
    return direcciones ? QStringList{Campo(QStringLiteral("Dirección: "), 29, QStringLiteral("C/ Mayor"))}
                       : QStringList{};
}

} // namespace

TEST(InformeCampo, BloquesDeDireccionDeLaboratorioReceptorYEmpresa)
{
    for (const bool direcciones : {false, true}) {
        SCOPED_TRACE(direcciones);
        BancoInforme b;
        Destinatarios(b.m);
        b.m.Analisis.Crece();
        Analisis& a = b.m.Analisis.Ultima();
        a.FechaAnalisis = DiaOle(QDate(2026, 3, 5));
        a.LaboratorioAnalisis = QStringLiteral("Lab Sur");
        a.ObjetoAnalisis = QStringLiteral("(Su) Suelo");
        a.MateriaAnalisis = QStringLiteral("Cobre");
        const qint16 d = direcciones ? -1 : 0;
        ComparaLineas(b.Informe(14, d),
                      QStringList{QString(), TituloCampo(16, "REALIZACIÓN DE ANÁLISIS"), ReglaCampo(16, 23),
                                  Campo(QStringLiteral("Número de orden: "), 28, QStringLiteral(" 1")),
                                  Campo(QStringLiteral("Fecha del análisis:"), 28, QStringLiteral("05/03/2026")),
                                  Campo(QStringLiteral("Nombre del laboratorio: "), 29, QStringLiteral("Lab Sur"))}
                          + Bloque(direcciones)
                          + QStringList{Campo(QStringLiteral("Objeto del análisis: "), 29, QStringLiteral("(Su) Suelo")),
                                        Campo(QStringLiteral("Materia activa a analizar: "), 32, QStringLiteral("Cobre")),
                                        QString(), QString()});

        b.m.Cosechas.Crece();
        Cosecha& c = b.m.Cosechas.Ultima();
        c.ReceptorCosecha = QStringLiteral("Lab Sur");
        c.CantidadCosecha = 10;
        c.PrecioCosecha = 0.5f;
        b.m.SignoMoneda = QStringLiteral("US$");
        ComparaLineas(b.Informe(17, d),
                      QStringList{QString(), TituloCampo(16, "OBTENCIÓN DE COSECHAS"), ReglaCampo(16, 21),
                                  Campo(QStringLiteral("Número de orden: "), 28, QStringLiteral(" 1")),
                                  Campo(QStringLiteral("Receptor de la cosecha: "), 29, QStringLiteral("Lab Sur"))}
                          + Bloque(direcciones)
                          + QStringList{Campo(QStringLiteral("Cantidad de cosecha: "), 28, QStringLiteral(" 10 ")),
                                        Campo(QStringLiteral("Precio: "), 28, QStringLiteral(" 0.50 US$")), QString(),
                                        QString()});

        b.m.Revisiones.Crece();
        Revision& r = b.m.Revisiones.Ultima();
        r.MaquinariaRevision = QStringLiteral("Tractor");
        r.EmpresaRevision = QStringLiteral("Lab Sur");
        r.EstadoRevision = QStringLiteral("Bien");
        ComparaLineas(b.Informe(18, d),
                      QStringList{QString(), TituloCampo(16, "REVISIONES DE MAQUINARIA"), ReglaCampo(16, 24),
                                  Campo(QStringLiteral("Número de orden: "), 28, QStringLiteral(" 1")),
                                  Campo(QStringLiteral("Máquina a revisar: "), 29, QStringLiteral("Tractor")),
                                  Campo(QStringLiteral("Revisor: "), 29, QStringLiteral("Lab Sur"))}
                          + Bloque(direcciones)
                          + QStringList{Campo(QStringLiteral("Estado máquina: "), 29, QStringLiteral("Bien")),
                                        QString(), QString()});
        EXPECT_EQ(b.botonesMostrados, 3);
    }
}

TEST(InformeCampo, PartesSinNingunoEsUnSaltoDeLinea)
{
    BancoInforme b;
    b.m.EdicionParte.Seleccion = 3;
    EXPECT_EQ(b.Informe(33), (QStringList{QString(), QString()}));
    EXPECT_EQ(b.botonesMostrados, 0);
}

TEST(InformeCampo, PartesConTiemposRedondeadosYCostes)
{
    BancoInforme b;
    b.m.SignoMoneda = QStringLiteral("€");
    b.m.Partes.Crece();
    Parte& p = b.m.Partes.Ultima();
    p.TrabajadorParte = QStringLiteral("Ana");
    p.HorasNormalParte = 0.125f;
    p.HorasExtraParte = 0.375f;
    p.CosteManoObraParte = 0.004f;
    b.m.Partes.Crece();
    ComparaLineas(b.Informe(33),
                  {QString(), TituloCampo(24, "PARTES DE TRABAJO"), ReglaCampo(24, 17),
                   Campo(QStringLiteral("Número de orden: "), 40, QStringLiteral(" 1")),
                   Campo(QStringLiteral("Nombre del trabajador: "), 41, QStringLiteral("Ana")),
                   Campo(QStringLiteral("Tiempo empleado: "), 41,
                         QStringLiteral("Tiempo normal 0.12 h. Tiempo extra 0.38 h. Tiempo maquinaria 0 h. ")),
                   Campo(QStringLiteral("Coste de la mano de obra: "), 40, QStringLiteral(" 0.00 €")), QString(),
                   Campo(QStringLiteral("Número de orden: "), 40, QStringLiteral(" 2")), QString(), QString()});
}

} // namespace prueba_informe_campo_test

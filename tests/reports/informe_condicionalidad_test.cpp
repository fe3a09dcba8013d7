// The text reports of the cross-compliance sections: empty tables, the
// plantings one after another with their marks, the address blocks and the
// label column they leave, the attached documents, the rows a selection
// leaves.

#include "base/textos.h"
#include "informe_ayuda_test.h"

namespace prueba_informe_condicionalidad_test {

namespace {

QString TituloCond(const char* titulo)
{
    return Blancos(10) + QString::fromUtf8(titulo);
}

QString ReglaCond(const char* titulo)
{
    return Blancos(11) + QString(QString::fromUtf8(titulo).size(), QLatin1Char('-'));
}

double Dia5Marzo() { return DiaOle(QDate(2026, 3, 5)); }

} // namespace

TEST(InformeCondicionalidad, UnaTablaVaciaEsUnSaltoDeLinea)
{
    BancoInforme b;
    b.m.EdicionPlantacion.Seleccion = 3;
    b.m.EdicionMantenimiento.Seleccion = 1;
    for (int seccion = 19; seccion <= 25; ++seccion) {
        ComparaLineas(b.Informe(seccion), QStringList{QString(), QString()});
        EXPECT_EQ(b.texto.TextoPlano(), QStringLiteral("\n")) << seccion;
    }
    // The address button shows for the plantings, maintenance, cleaning and waste.
    EXPECT_EQ(b.botonesMostrados, 4);
}

TEST(InformeCondicionalidad, DosPlantacionesSinLineaEnBlancoEntreEllas)
{
    BancoInforme b;
    b.m.Plantaciones.Redimensiona(2);
    Plantacion& p = b.m.Plantaciones[1];
    p.FechaPlantacion = Dia5Marzo();
    p.FincaPlantacion = QStringLiteral("Norte");
    p.SuperficiePlantacion = 2.5f;
    p.CultivoPlantacion = QStringLiteral("Olivo");
    p.AlbaranPlantacion = QStringLiteral("F-123");
    p.MarcoPlantacion = QStringLiteral("7x5");
    p.TratadaNoPlantacion = -1;
    p.OmgSiPlantacion = -1;
    p.ObservacionesPlantacion = QStringLiteral("Bien");
    Plantacion& q = b.m.Plantaciones[2];
    // A crop never chosen has no line; with no frame the marks end the seed line.
    q.CultivoPlantacion = QStringLiteral("Selecciona el cultivo");
    q.SemillaPlantacion = 40;
    q.TratadaSiPlantacion = -1;
    q.PatronClonadoPlantacion = -1;
    ComparaLineas(b.Informe(19),
                  {QString(), TituloCond("PLANTACIÓN DEL CULTIVO"), ReglaCond("PLANTACIÓN DEL CULTIVO"),
                   Campo(QStringLiteral("Número de orden: "), 27, QStringLiteral(" 1")),
                   Campo(QStringLiteral("Fecha de plantación:"), 27, QStringLiteral("05/03/2026")),
                   Campo(QStringLiteral("en la finca: "), 28, QStringLiteral("Norte")),
                   Campo(QStringLiteral("Superficie: "), 27, QStringLiteral(" 2.5")),
                   Campo(QStringLiteral("Cultivo: "), 28, QStringLiteral("Olivo")),
                   Campo(QStringLiteral("Nº factura/albarán: "), 28, QStringLiteral("F-123")),
                   Campo(QStringLiteral("Marco plantación: "), 28, QStringLiteral("7x5 Semilla no tratada Semilla OMG")),
                   Campo(QStringLiteral("Observaciones: "), 29, QStringLiteral("Bien")),
                   Campo(QStringLiteral("Número de orden: "), 27, QStringLiteral(" 2")),
                   Campo(QStringLiteral("Kg semilla: "), 27, QStringLiteral(" 40 Semilla tratada Patrón clonado")),
                   QString(), QString()});
    EXPECT_EQ(b.c.AnchoEtiqueta, 28);

    // A row with nothing after its number: the marks follow the number.
    b.m.Plantaciones.Redimensiona(1);
    b.m.Plantaciones[1] = Plantacion{};
    b.m.Plantaciones[1].OmgNoPlantacion = -1;
    EXPECT_EQ(b.Informe(19).at(3),
              Campo(QStringLiteral("Número de orden: "), 27, QStringLiteral(" 1 Semilla no OMG")));
}

TEST(InformeCondicionalidad, DireccionesDelResponsableYLaColumnaQueDejan)
{
    for (const qint16 direcciones : {qint16(0), qint16(-1)}) {
        SCOPED_TRACE(direcciones);
        BancoInforme b;
        b.m.Destinatarios.Crece();
        b.m.Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Taller Pérez");
        b.m.Destinatarios.Ultima().DireccionDestinatario = QStringLiteral("C/ Mayor 1");
        b.m.Mantenimientos.Redimensiona(2);
        b.m.Mantenimientos[1].InstalacionMantenimiento = QStringLiteral("Tractor");
        b.m.Mantenimientos[1].PersonaMantenimiento = QStringLiteral("Taller Pérez");
        // No one responsible: the block is asked for all the same and writes nothing.
        b.m.Mantenimientos[2].InstalacionMantenimiento = QStringLiteral("Nave");
        b.m.Mantenimientos[2].ObservacionesMantenimiento = QStringLiteral("Pintada");
        b.m.DestinatarioBloqueDatos = QStringLiteral("Taller Pérez");
        const QStringList bloque = direcciones == -1
            ? QStringList{Campo(QStringLiteral("Dirección: "), 41, QStringLiteral("C/ Mayor 1"))}
            : QStringList{};
        ComparaLineas(b.Informe(20, direcciones),
                      QStringList{QString(), TituloCond("MANTENIMIENTO DE EQUIPOS E INSTALACIONES"),
                                  ReglaCond("MANTENIMIENTO DE EQUIPOS E INSTALACIONES"),
                                  Campo(QStringLiteral("Número de orden: "), 40, QStringLiteral(" 1")),
                                  Campo(QStringLiteral("Nombre de máquina, equipo o local: "), 41,
                                        QStringLiteral("Tractor")),
                                  Campo(QStringLiteral("Persona o empresa responsable: "), 41,
                                        QStringLiteral("Taller Pérez"))}
                          + bloque
                          + QStringList{QString(), Campo(QStringLiteral("Número de orden: "), 40, QStringLiteral(" 2")),
                                        Campo(QStringLiteral("Nombre de máquina, equipo o local: "), 41,
                                              QStringLiteral("Nave")),
                                        Campo(QStringLiteral("Observaciones: "), 41, QStringLiteral("Pintada")),
                                        QString(), QString()});
        EXPECT_EQ(b.m.DestinatarioBloqueDatos,
                  direcciones == -1 ? QString() : QStringLiteral("Taller Pérez"));
        EXPECT_EQ(b.c.AnchoEtiqueta, 41);
    }
}

TEST(InformeCondicionalidad, ElResiduoYElRastrojoConSusDocumentos)
{
    BancoInforme b;
    b.c.AnchoEtiqueta = 7;
    b.m.Rastrojos.Redimensiona(1);
    Rastrojo& r = b.m.Rastrojos[1];
    r.FechaRastrojo = Dia5Marzo();
    r.ElementoRastrojo = QStringLiteral("Poda");
    r.FincaRastrojo = QStringLiteral("Norte");
    r.FichaRastrojo = QStringLiteral("/home/ana/permisos/quema.pdf");
    const char* titulo = "ACCIONES SOBRE RESTOS DE COSECHA, PODA Y MALEZAS DE LA EXPLOTACIÓN";
    ComparaLineas(b.Informe(23),
                  {QString(), TituloCond(titulo), ReglaCond(titulo),
                   Campo(QStringLiteral("Número de orden: "), 28, QStringLiteral(" 1")),
                   Campo(QStringLiteral("Fecha: "), 28, QStringLiteral("05/03/2026")),
                   Campo(QStringLiteral("Tipo de resto: "), 29, QStringLiteral("Poda")),
                   Campo(QStringLiteral("Finca donde procede: "), 29, QStringLiteral("Norte")),
                   Campo(QStringLiteral("Permiso de la acción o fichero digital: "), 45,
                         QStringLiteral("/home/ana/permisos/quema.pdf")),
                   QString(), QString()});
    // The remains do not use the label column.
    EXPECT_EQ(b.c.AnchoEtiqueta, 7);

    b.m.Residuos.Redimensiona(1);
    Residuo& w = b.m.Residuos[1];
    w.TipoResiduo = QStringLiteral("Envases");
    w.EmpresaResiduo = QStringLiteral("Recicla SL");
    w.FichaResiduo = QStringLiteral("/home/ana/retirada.pdf");
    titulo = "ACCIONES SOBRE RESIDUOS GENERADOS EN LA EXPLOTACIÓN";
    ComparaLineas(b.Informe(24, -1),
                  {QString(), TituloCond(titulo), ReglaCond(titulo),
                   Campo(QStringLiteral("Número de orden: "), 39, QStringLiteral(" 1")),
                   Campo(QStringLiteral("Tipo de residuo: "), 40, QStringLiteral("Envases")),
                   Campo(QStringLiteral("Empresa gestionadora de recogida: "), 40, QStringLiteral("Recicla SL")),
                   Campo(QStringLiteral("Permiso de la acción o fichero digital: "), 45,
                         QStringLiteral("/home/ana/retirada.pdf")),
                   QString(), QString()});
    EXPECT_EQ(b.c.AnchoEtiqueta, 40);
}

TEST(InformeCondicionalidad, LasFilasQueDejaLaSeleccion)
{
    const struct {
        int seleccion;
        const char* tipos;
    } casos[] = {{0, "A B C"}, {2, "B"}, {9, "A B C"}};
    for (const auto& c : casos) {
        BancoInforme b;
        b.m.Actuaciones.Redimensiona(3);
        for (int k = 1; k <= 3; ++k)
            b.m.Actuaciones[k].TipoActuacion = QString(QLatin1Char(char('A' + k - 1)));
        b.m.EdicionActuacion.Seleccion = c.seleccion;
        QStringList tipos;
        for (const QString& l : b.Informe(25))
            if (l.startsWith(SangriaEtiqueta() + QStringLiteral("Tipo de actuación: ")))
                tipos << l.right(1);
        EXPECT_EQ(tipos.join(QLatin1Char(' ')), QString::fromLatin1(c.tipos)) << c.seleccion;
        EXPECT_EQ(b.c.AnchoEtiqueta, 41);
    }
}

} // namespace prueba_informe_condicionalidad_test

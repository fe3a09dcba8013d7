// The reports of the qualified staff, the machinery, the crop master and the
// personnel, on small tables built here.

#include "base/textos.h"
#include "informe_ayuda_test.h"

namespace prueba_informe_estructura_test {

namespace {

QString Titulo(int blancos, const char* t) { return Blancos(blancos) + QString::fromUtf8(t); }
QString Regla(int blancos, int n) { return Blancos(blancos) + QString(n, QLatin1Char('-')); }

// ---------------------------------------------------------------- advisers

struct Asesores : BancoInforme {
    Asesores()
    {
        m.Asesores.Crece();
        Asesor& a = m.Asesores.Ultima();
        a.TipoAsesor = 1;
        a.NombreAsesor = QStringLiteral("Pepe");
        a.RopoAsesor = QStringLiteral("ROPO-1");
        a.TipoTratadorAsesor = 1;
        a.NombreTratadorAsesor = QStringLiteral("Juan");
        a.NombreAsociacionAsesor = QStringLiteral("Coop");

        m.Asesores.Crece();
        Asesor& b = m.Asesores.Ultima();
        b.TipoAsesor = -1;   // not chosen yet: no word
        b.TipoTratadorAsesor = 0;
        b.CarnetTratadorAsesor = QStringLiteral("C-9");
        b.TipoCarnetTratadorAsesor = QStringLiteral("Básico");

        auto destinatario = [&](const char* nombre) -> Destinatario& {
            m.Destinatarios.Crece();
            m.Destinatarios.Ultima().NombreDestinatario = QString::fromUtf8(nombre);
            return m.Destinatarios.Ultima();
        };
        destinatario("Pepe").DireccionDestinatario = QStringLiteral("C/ Uno");
        destinatario("Juan").CifDestinatario = QStringLiteral("2Y");
        destinatario("Coop").ProvinciaDestinatario = QStringLiteral("Jaén");
        // A recipient saved without a name stays out of the empty names.
        destinatario("").DireccionDestinatario = QStringLiteral("ninguna");
    }
};

QStringList EsperadoAsesores(bool direcciones)
{
    auto bloque = [&](const char* etiqueta, const char* valor) {
        return direcciones ? QStringList{Campo(QString::fromUtf8(etiqueta), 33, QString::fromUtf8(valor))}
                           : QStringList{};
    };
    return QStringList{QString(), Titulo(16, "ASESORES Y APLICADORES DE FITOSANITARIOS"), Regla(16, 40),
                       Campo(QStringLiteral("Tipo de asesor: "), 33, QStringLiteral("Autónomo")),
                       Campo(QStringLiteral("Nombre asesor: "), 33, QStringLiteral("Pepe"))}
           + bloque("Dirección: ", "C/ Uno")
           + QStringList{Campo(QStringLiteral("Identificación asesor: "), 33, QStringLiteral("ROPO-1")),
                         Campo(QStringLiteral("Tipo de aplicador: "), 33, QStringLiteral("Propio")),
                         Campo(QStringLiteral("Nombre aplicador: "), 33, QStringLiteral("Juan"))}
           + bloque("N.I.F: ", "2Y")
           + QStringList{Campo(QStringLiteral("Nombre asociación: "), 33, QStringLiteral("Coop"))}
           + bloque("Provincia: ", "Jaén")
           + QStringList{QString(),
                         Campo(QStringLiteral("Tipo de asesor: "), 33, QString()),
                         Campo(QStringLiteral("Tipo de aplicador: "), 33, QStringLiteral("Externo")),
                         Campo(QStringLiteral("Identificación aplicador: "), 33, QStringLiteral("C-9")),
                         Campo(QStringLiteral("Tipo de carnet: "), 33, QStringLiteral("Básico")),
                         QString(),
                         QString()};
}

TEST(InformeAsesores, CodigosDeTipoYTresBloquesDeDireccionTrasCadaNombre)
{
    Asesores b;
    ComparaLineas(b.Informe(4), EsperadoAsesores(false));
    EXPECT_EQ(b.botonesMostrados, 1);
    ComparaLineas(b.Informe(4, -1), EsperadoAsesores(true));
    // The blocks line up with the labels: padded to 33.
    EXPECT_EQ(b.Lineas()[5], QStringLiteral("     Dirección:") + Blancos(18) + QStringLiteral("C/ Uno"));
}

TEST(InformeAsesores, TipoDeAsesorContratadoYTiposSinPalabra)
{
    struct Caso {
        qint16 asesor, aplicador;
        const char* palabraAsesor;
        const char* palabraAplicador;
    };
    const Caso casos[] = {{0, 0, "Contratado", "Externo"}, {1, 1, "Autónomo", "Propio"}, {2, -1, "", ""}};
    for (const Caso& k : casos) {
        BancoInforme b;
        b.m.Asesores.Crece();
        b.m.Asesores.Ultima().TipoAsesor = k.asesor;
        b.m.Asesores.Ultima().TipoTratadorAsesor = k.aplicador;
        ComparaLineas(b.Informe(4),
                      {QString(), Titulo(16, "ASESORES Y APLICADORES DE FITOSANITARIOS"), Regla(16, 40),
                       Campo(QStringLiteral("Tipo de asesor: "), 33, QString::fromUtf8(k.palabraAsesor)),
                       Campo(QStringLiteral("Tipo de aplicador: "), 33, QString::fromUtf8(k.palabraAplicador)),
                       QString(), QString()});
    }
}

// ---------------------------------------------------------------- machinery

TEST(InformeMaquinaria, RegistroCompletoYPropiedad)
{
    BancoInforme b;
    b.m.Maquinas.Crece();
    Maquina& q = b.m.Maquinas.Ultima();
    q.NombreMaquina = QStringLiteral("Tractor");
    q.PropiedadMaquina = 2;
    q.FechaAdquisicionMaquina = DiaOle(QDate(2020, 1, 15));
    q.FechaInspeccionMaquina = DiaOle(QDate(2023, 11, 2));
    q.ReferenciaMaquina = QStringLiteral("ROMA-5");
    q.UtilidadMaquina = QStringLiteral("Labrar");
    q.ObservacionesMaquina = QStringLiteral("Revisar {frenos}");
    ComparaLineas(b.Informe(5), {QString(), Titulo(23, "MAQUINARIA EXISTENTE"), Regla(23, 20),
                                 Campo(QStringLiteral("Nombre de maquinaria: "), 28, QStringLiteral("Tractor")),
                                 Campo(QStringLiteral("Propiedad: "), 28, QStringLiteral("Alquilada")),
                                 Campo(QStringLiteral("Fecha de compra: "), 27, QStringLiteral("15/01/2020")),
                                 Campo(QStringLiteral("Fecha de inspección: "), 27, QStringLiteral("02/11/2023")),
                                 Campo(QStringLiteral("Número referencia: "), 28, QStringLiteral("ROMA-5")),
                                 Campo(QStringLiteral("Utilidad: "), 28, QStringLiteral("Labrar")),
                                 Campo(QStringLiteral("Observaciones: "), 28, QStringLiteral("Revisar {frenos}")),
                                 QString(), QString()});

    for (qint16 codigo : {0, 1, 3, -1}) {
        q.PropiedadMaquina = codigo;
        EXPECT_EQ(b.Informe(5)[4], Campo(QStringLiteral("Propiedad: "), 28, QStringLiteral("Propia"))) << codigo;
    }
}

// ---------------------------------------------------------------- crops

TEST(InformeCultivos, RegistroCompleto)
{
    BancoInforme b;
    b.m.Cultivos.Crece();
    Cultivo& k = b.m.Cultivos.Ultima();
    k.FechaPlantacionCultivo = DiaOle(QDate(2010, 10, 1));
    k.NombreCultivo = QStringLiteral("Olivo");
    k.VariedadCultivo = QStringLiteral("Picual");
    k.SistemaCultivo = 2;
    k.ProteccionCultivo = QStringLiteral("Integrada");
    k.ModalidadCultivo = 2;
    k.SistemaRiegoCultivo = QStringLiteral("Goteo");
    k.IntensidadCultivo = 1;
    k.TipoCultivo = 2;
    k.SuperficieCultivo = 12.5f;
    k.PlantasCultivo = 1200;
    k.MarcoCultivo = QStringLiteral("7x7");
    k.EdadCultivo = 14;
    k.ObservacionesCultivo = QStringLiteral("Secano antiguo");
    ComparaLineas(b.Informe(6), {QString(), Titulo(16, "CULTIVOS EXISTENTES"), Regla(16, 19),
                                 Campo(QStringLiteral("Número de cultivo: "), 28, QStringLiteral(" 1")),
                                 Campo(QStringLiteral("Fecha de plantación: "), 28, QStringLiteral("01/10/2010")),
                                 Campo(QStringLiteral("Nombre del cultivo: "), 29, QStringLiteral("Olivo")),
                                 Campo(QStringLiteral("Variedad: "), 29, QStringLiteral("Picual")),
                                 Campo(QStringLiteral("Cultivo: "), 29, QStringLiteral("Convencional")),
                                 Campo(QStringLiteral("Tipo de protección: "), 29, QStringLiteral("Integrada")),
                                 Campo(QStringLiteral("Modalidad: "), 29, QStringLiteral("Secano")),
                                 Campo(QStringLiteral("Tipo de riego: "), 29, QStringLiteral("Goteo")),
                                 Campo(QStringLiteral("Tipo cultivo: "), 29, QStringLiteral("Extensivo")),
                                 Campo(QStringLiteral("Planta: "), 29, QStringLiteral("Hortícolas")),
                                 Campo(QStringLiteral("Superficie: "), 28, QStringLiteral(" 12.5")),
                                 Campo(QStringLiteral("Nº plantas: "), 28, QStringLiteral(" 1200")),
                                 Campo(QStringLiteral("Marco de plantación: "), 29, QStringLiteral("7x7")),
                                 Campo(QStringLiteral("Edad: "), 28, QStringLiteral(" 14")),
                                 Campo(QStringLiteral("Observaciones: "), 29, QStringLiteral("Secano antiguo")),
                                 QString(), QString()});
}

TEST(InformeCultivos, PalabrasDeLosCodigos)
{
    struct Caso {
        qint16 codigo;
        const char* sistema;
        const char* modalidad;
        const char* intensidad;
        const char* tipo;
    };
    const Caso casos[] = {
        {0, "Ecológico", "Riego", "Intensivo", "Frutales"},
        {1, "Ecológico", "Riego", "Extensivo", "Frutales"},
        {2, "Convencional", "Secano", "Intensivo", "Hortícolas"},
        {3, "", "", "", ""},
        {-1, "", "", "", ""},
    };
    for (const Caso& k : casos) {
        BancoInforme b;
        b.m.Cultivos.Crece();
        Cultivo& c = b.m.Cultivos.Ultima();
        c.SistemaCultivo = c.ModalidadCultivo = c.IntensidadCultivo = c.TipoCultivo = k.codigo;
        ComparaLineas(b.Informe(6), {QString(), Titulo(16, "CULTIVOS EXISTENTES"), Regla(16, 19),
                                     Campo(QStringLiteral("Número de cultivo: "), 28, QStringLiteral(" 1")),
                                     Campo(QStringLiteral("Cultivo: "), 29, QString::fromUtf8(k.sistema)),
                                     Campo(QStringLiteral("Modalidad: "), 29, QString::fromUtf8(k.modalidad)),
                                     Campo(QStringLiteral("Tipo cultivo: "), 29, QString::fromUtf8(k.intensidad)),
                                     Campo(QStringLiteral("Planta: "), 29, QString::fromUtf8(k.tipo)),
                                     QString(), QString()});
    }
}

// ---------------------------------------------------------------- personnel

TEST(InformePersonal, SinTrabajadoresSoloUnSalto)
{
    BancoInforme b;
    b.m.EdicionPersona.Seleccion = 1;
    b.Informe(32);
    EXPECT_EQ(b.texto.TextoPlano(), QStringLiteral("\n"));
    EXPECT_EQ(b.c.AnchoEtiqueta, 35);
}

TEST(InformePersonal, RegistroYSeleccion)
{
    BancoInforme b;
    b.m.Personas.Crece();
    Persona& p = b.m.Personas.Ultima();
    p.FechaContratoPersona = DiaOle(QDate(2022, 6, 1));
    p.NombrePersona = QStringLiteral("Rosa");
    p.CargoPersona = QStringLiteral("Capataz");
    p.TipoContratoPersona = QStringLiteral("Fijo");
    p.EntidadPersona = QStringLiteral("Caja");
    p.CuentaPersona = QStringLiteral("ES00 1234");
    p.ContratacionPersona = 1;   // not written
    p.CostoNormalPersona = 8.5f;
    p.CostoSocialPersona = 2;
    p.ObservacionesPersona = QStringLiteral("Turno de mañana");
    b.m.Personas.Crece();
    b.m.Personas.Ultima().NombrePersona = QStringLiteral("Luis");

    const QStringList rosa = {
        Campo(QStringLiteral("Fecha de alta: "), 34, QStringLiteral("01/06/2022")),
        Campo(QStringLiteral("Nombre del trabajador: "), 35, QStringLiteral("Rosa")),
        Campo(QStringLiteral("Cargo que desempeña: "), 35, QStringLiteral("Capataz")),
        Campo(QStringLiteral("Tipo de contrato: "), 35, QStringLiteral("Fijo")),
        Campo(QStringLiteral("Entidad bancaria: "), 35, QStringLiteral("Caja")),
        Campo(QStringLiteral("Número de cuenta IBAN: "), 35, QStringLiteral("ES00 1234")),
        Campo(QStringLiteral("Coste horario: "), 35,
              QStringLiteral("Coste hora normal 8.5 € .Coste hora extra 0 € .Coste hora seguridad social 2 €")),
        Campo(QStringLiteral("Observaciones: "), 35, QStringLiteral("Turno de mañana")),
        QString()};
    const QStringList luis = {Campo(QStringLiteral("Nombre del trabajador: "), 35, QStringLiteral("Luis")), QString()};
    const QStringList cabecera = {QString(), Titulo(21, "PERSONAL DE LA EXPLOTACIÓN"), Regla(21, 26)};

    ComparaLineas(b.Informe(32), cabecera + rosa + luis + QStringList{QString()});
    b.m.EdicionPersona.Seleccion = 2;
    ComparaLineas(b.Informe(32), cabecera + luis + QStringList{QString()});
    b.m.EdicionPersona.Seleccion = 3;
    ComparaLineas(b.Informe(32), cabecera + rosa + luis + QStringList{QString()});
}

TEST(InformePersonal, CostesHorariosAlCentimo)
{
    struct Caso {
        float normal, extra, social;
        const char* signo;
        const char* linea;   // empty: no line at all
    };
    const Caso casos[] = {
        {8.5f, 0, 2, "€", "Coste hora normal 8.5 € .Coste hora extra 0 € .Coste hora seguridad social 2 €"},
        {8.456f, 12.0049f, 0.25f, "€",
         "Coste hora normal 8.46 € .Coste hora extra 12 € .Coste hora seguridad social 0.25 €"},
        {0, 0, 1.999f, "$", "Coste hora normal 0 $ .Coste hora extra 0 $ .Coste hora seguridad social 2 $"},
        {0, 0, 0, "€", ""},
    };
    for (const Caso& k : casos) {
        BancoInforme b;
        b.m.SignoMoneda = QString::fromUtf8(k.signo);
        b.m.Personas.Crece();
        Persona& p = b.m.Personas.Ultima();
        p.CostoNormalPersona = k.normal;
        p.CostoExtraPersona = k.extra;
        p.CostoSocialPersona = k.social;
        const QStringList lineas = b.Informe(32);
        const QStringList coste = lineas.filter(QStringLiteral("Coste horario"));
        if (*k.linea == 0) {
            EXPECT_TRUE(coste.isEmpty()) << k.normal;
        } else {
            ASSERT_EQ(coste.size(), 1) << k.normal;
            EXPECT_EQ(coste[0], Campo(QStringLiteral("Coste horario: "), 35, QString::fromUtf8(k.linea)));
        }
    }
}

} // namespace

}  // namespace prueba_informe_estructura_test

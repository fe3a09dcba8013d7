// The tillage, analysis and fertiliser reports: which dates head a block,
// where the fields stand when others are missing, the laboratory's data,
// the fertilisers of the ten slots or of the older four columns, and the
// keys the dialog lists the entries under.

#include "informes_prueba.h"

#include "base/textos.h"
#include "notebook/informes_cuaderno.h"

#include <QDate>

namespace prueba_informe_labores_test {

using namespace prueba_informes_prueba;

namespace {

double Dia5Marzo() { return DiaOle(QDate(2026, 3, 5)); }

class InformeLabores : public InformeCuaderno {
protected:
    QStringList ImprimeLabor(const Labor& l, std::vector<int> elegidas = {})
    {
        m.Labores.Redimensiona(1);
        m.Labores[1] = l;
        return Imprime(ImprimeInformeLabores, m.EdicionLabor, std::move(elegidas));
    }
    QStringList ImprimeAnalisis(const Analisis& a, std::vector<int> elegidas = {})
    {
        m.Analisis.Redimensiona(1);
        m.Analisis[1] = a;
        return Imprime(ImprimeInformeAnalisis, m.EdicionAnalisis, std::move(elegidas));
    }
    QStringList ImprimeAbonado(const Abonado& a, std::vector<int> elegidas = {})
    {
        m.Abonados.Redimensiona(1);
        m.Abonados[1] = a;
        return Imprime(ImprimeInformeAbonados, m.EdicionAbonado, std::move(elegidas));
    }
    const OperacionImpresa& Op(const QString& texto) const
    {
        static const OperacionImpresa ninguna;
        const OperacionImpresa* op = Busca(Doc(), texto);
        EXPECT_TRUE(op) << texto.toStdString();
        return op ? *op : ninguna;
    }
};

TEST_F(InformeLabores, SoloUnaLaborConFechaPositivaTieneCabecera)
{
    const struct {
        double fecha;
        bool cabeceraLabor;
        bool cabeceraAnalisis;
    } casos[] = {
        {Dia5Marzo(), true, true},
        // Before the day-number origin: an analysis still gets its header.
        {-3, false, true},
        {0, false, false},
    };
    for (const auto& c : casos) {
        Labor l;
        l.FechaLabor = c.fecha;
        l.NombreLabor = QStringLiteral("Arado");
        EXPECT_EQ(!ImprimeLabor(l).filter(QStringLiteral("Nº: ")).isEmpty(), c.cabeceraLabor) << c.fecha;
        Analisis a;
        a.FechaAnalisis = c.fecha;
        a.ObjetoAnalisis = QStringLiteral("Suelo");
        EXPECT_EQ(!ImprimeAnalisis(a).filter(QStringLiteral("Nº: ")).isEmpty(), c.cabeceraAnalisis) << c.fecha;
    }
}

TEST_F(InformeLabores, UnaLaborCompletaYLosHuecosDeLasQueNoTienenNombre)
{
    Labor l;
    l.FechaLabor = Dia5Marzo();
    l.NombreLabor = QStringLiteral("Arado");
    l.FincaLabor = QStringLiteral("Norte");
    l.CultivoLabor = QStringLiteral("Trigo");
    l.MaquinariaLabor = QStringLiteral("Tractor");
    l.DuracionLabor = 2.5f;
    l.ObservacionesLabor = QStringLiteral("Seco");
    EXPECT_EQ(T(ImprimeLabor(l)),
              T({"INFORME SOBRE LABOREO", "Nº:  1   05/03/2026", "Labor de: ", "Arado", "Finca: ", "Norte",
                 "Cultivo: ", "Trigo", "Maquinaria: ", "Tractor", "Tiempo empleado: ", " 2.5 horas",
                 "Observaciones: ", "Seco", " 1 "}));
    // 15 + "Arado" + "Labor de: " + 8; + "Norte" + "Finca: " + 8.
    EXPECT_DOUBLE_EQ(Op(QStringLiteral("Finca: ")).x, 37 * kCol8);
    EXPECT_DOUBLE_EQ(Op(QStringLiteral("Cultivo: ")).x, 57 * kCol8);

    const struct {
        const char* nombre;
        const char* finca;
        const char* primera;   // the label at column 15
    } casos[] = {{"", "Norte", "Finca: "}, {"", "", "Cultivo: "}};
    for (const auto& c : casos) {
        l.NombreLabor = QString::fromUtf8(c.nombre);
        l.FincaLabor = QString::fromUtf8(c.finca);
        ImprimeLabor(l);
        EXPECT_DOUBLE_EQ(Op(QString::fromUtf8(c.primera)).x, 14 * kCol8) << c.primera;
    }
}

TEST_F(InformeLabores, UnAnalisisCompletoConLosDatosDelLaboratorio)
{
    m.Destinatarios.Redimensiona(1);
    m.Destinatarios[1].NombreDestinatario = QStringLiteral("Agrolab");
    m.Destinatarios[1].Tlf1Destinatario = QStringLiteral("968000000");
    Analisis a;
    a.FechaAnalisis = Dia5Marzo();
    a.BoletinAnalisis = QStringLiteral("B-7");
    a.LaboratorioAnalisis = QStringLiteral("Agrolab");
    a.PorParcelaAnalisis = -1;
    a.FincaAnalisis = QStringLiteral("S1");
    a.CultivoAnalisis = QStringLiteral("Olivo");
    a.ObjetoAnalisis = QStringLiteral("Hoja");
    a.DestinoAnalisis = QStringLiteral("Control");
    a.MateriaAnalisis = QStringLiteral("Cobre");
    a.ConcentracionAnalisis = QStringLiteral("0,1 ppm");
    a.ObservacionesAnalisis = QStringLiteral("Correcto");
    EXPECT_EQ(T(ImprimeAnalisis(a)),
              T({"INFORME DE ANALÍTICA REALIZADA", "Nº:  1   05/03/2026", "Nº certificado: ", "B-7",
                 "Laboratorio:  ", "Agrolab", " ", "Datos: ", "Tlf. 1: ", "968000000", "Parcela afectada: ", "S1",
                 "Cultivo: ", "Olivo", "Objeto: ", "Hoja", "Destino: ", "Control", "Materia activa: ", "Cobre",
                 "Concentración:  ", "0,1 ppm", "Observaciones:  ", "Correcto", " 1 "}));
    // 15 + "S1" + "Parcela afectada: " + 8; the crop measured as "Finca: ".
    EXPECT_DOUBLE_EQ(Op(QStringLiteral("Cultivo: ")).x, 42 * kCol8);
    // 43 + "Olivo" + "Finca: " + 8.
    EXPECT_DOUBLE_EQ(Op(QStringLiteral("Objeto: ")).x, 62 * kCol8);
}

TEST_F(InformeLabores, ElLugarDeUnAnalisisYElObjetoSolo)
{
    Analisis a;
    a.FechaAnalisis = Dia5Marzo();
    a.PorParcelaAnalisis = 5;
    a.FincaAnalisis = QStringLiteral("S1");
    a.CultivoAnalisis = QStringLiteral("Olivo");
    const QStringList textos = ImprimeAnalisis(a);
    EXPECT_EQ(T(textos.mid(2)), T({"S1", "Cultivo: ", "Olivo", " 1 "}));
    EXPECT_DOUBLE_EQ(Op(QStringLiteral("Cultivo: ")).x, 14 * kCol8) << "a place without label moves nothing";

    Analisis objeto;
    objeto.FechaAnalisis = Dia5Marzo();
    objeto.ObjetoAnalisis = QStringLiteral("Agua");
    ImprimeAnalisis(objeto);
    const OperacionImpresa& cabecera = Op(QStringLiteral("Nº:  1   05/03/2026"));
    EXPECT_DOUBLE_EQ(Op(QStringLiteral("Objeto: ")).x, 14 * kCol8);
    EXPECT_NEAR(Op(QStringLiteral("Objeto: ")).y, cabecera.y + 4.8 + 4 + 1.5 + 0.4, 1e-9);
}

TEST_F(InformeLabores, LosFertilizantesDeLasDiezCasillasODeLasCuatroAntiguas)
{
    Abonado diez;
    diez.FechaAbonado = Dia5Marzo();
    diez.FincaAbonado = QStringLiteral("Norte");
    diez.CultivoAbonado = QStringLiteral("Trigo");
    diez.ProductoAbonado[2] = QStringLiteral("Nitrato");
    diez.CantidadAbonado[2] = 100;
    diez.ProductoAbonado[7] = QStringLiteral("Urea");
    diez.CantidadAbonado[7] = 50;
    diez.ProductoAbonado[9] = QStringLiteral("Sin cantidad");
    // The older columns of a row that has slots are not printed.
    diez.Producto1Abonado = QStringLiteral("Viejo");
    diez.Cantidad1Abonado = 1;
    diez.ObservacionesAbonado = QStringLiteral("Con lluvia");
    EXPECT_EQ(T(ImprimeAbonado(diez)),
              T({"INFORME SOBRE APLICACIÓN DE NITRÓGENO", "Nº:  1   05/03/2026", "Finca: ", "Norte", "Cultivo: ",
                 "Trigo", "Producto 2: ", " 100 Kg. Nitrato", "Producto 7: ", " 50 Kg. Urea", "Observaciones:  ",
                 "Con lluvia", " 1 "}));
    // The ninth slot, a name without a quantity, adds its gap and nothing else.
    EXPECT_NEAR(Op(QStringLiteral("Observaciones:  ")).y - Op(QStringLiteral(" 50 Kg. Urea")).y, 4 + 1 + 1 + 0.4,
                1e-9);

    Abonado viejo;
    viejo.FechaAbonado = Dia5Marzo();
    viejo.CultivoAbonado = QStringLiteral("Trigo");
    viejo.Producto1Abonado = QStringLiteral("Sulfato");
    viejo.Cantidad1Abonado = 20;
    viejo.Cantidad3Abonado = 5;   // a quantity without a name: its gap, nothing printed
    viejo.Producto4Abonado = QStringLiteral("Potasa");
    viejo.Cantidad4Abonado = 8;
    EXPECT_EQ(T(ImprimeAbonado(viejo).mid(2)),
              T({"Cultivo: ", "Trigo", "Producto 1: ", " 20 Kg. Sulfato", "Producto 4: ", " 8 Kg. Potasa", " 1 "}));
    EXPECT_NEAR(Op(QStringLiteral("Producto 4: ")).y - Op(QStringLiteral(" 20 Kg. Sulfato")).y, 4 + 1 + 1 + 0.4,
                1e-9);
}

TEST_F(InformeLabores, LasClavesDeLaLista)
{
    const auto claves = [this](auto imprime, const char* esperada) {
        imprime();
        EXPECT_EQ(T(lista), T({esperada}));
        EXPECT_TRUE(Busca(Doc(), QStringLiteral("Nº:  1   05/03/2026"))) << esperada;
    };
    Labor l;
    l.FechaLabor = Dia5Marzo();
    l.NombreLabor = QStringLiteral("Arado");
    claves([&] { ImprimeLabor(l, {0}); }, " 1   05/03/2026   Arado");
    Analisis a;
    a.FechaAnalisis = Dia5Marzo();
    a.ObjetoAnalisis = QStringLiteral("Suelo");
    claves([&] { ImprimeAnalisis(a, {0}); }, " 1   05/03/2026   Suelo");
    Abonado ab;
    ab.FechaAbonado = Dia5Marzo();
    ab.FincaAbonado = QStringLiteral("Norte");
    ab.CultivoAbonado = QStringLiteral("Trigo");
    claves([&] { ImprimeAbonado(ab, {0}); }, " 1   05/03/2026   Trigo");
}

} // namespace

} // namespace prueba_informe_labores_test

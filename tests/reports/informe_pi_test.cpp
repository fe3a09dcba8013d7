// The text reports of the integrated-production sections: empty tables, the
// selected row, the agent types, the products of the crop and agent chosen
// last with the master product each entry names, and the insect lines of the
// pest counts.

#include "base/textos.h"
#include "informe_ayuda_test.h"

namespace prueba_informe_pi_test {

namespace {

QString TituloPI(const char* titulo)
{
    return Blancos(10) + QString::fromUtf8(titulo);
}

QString ReglaPI(const char* titulo)
{
    return Blancos(11) + QString(QString::fromUtf8(titulo).size(), QLatin1Char('-'));
}

void ProductoPI(Modelo& m, const QString& nombre, float dosis, int plazo)
{
    m.Fitosanitarios.Crece();
    m.Fitosanitarios.Ultima().NombreComercialFitosanitario = nombre;
    m.Fitosanitarios.Ultima().DosisFitosanitario = dosis;
    m.Fitosanitarios.Ultima().PlazoSeguridadFitosanitario = qint16(plazo);
}

// Crop `nombre` whose only agent `plaga` has the entries given.
void CultivoPI(Modelo& m, const QString& nombre, const QString& plaga, const QStringList& entradas)
{
    m.Cultivos.Crece();
    Cultivo& c = m.Cultivos.Ultima();
    c.NombreCultivo = nombre;
    if (plaga.isEmpty())
        return;
    c.NumPlagasCultivo = 1;
    c.PlagasCultivo[1].NombrePlagaCultivo = plaga;
    c.PlagasCultivo[1].NumProductosPlagaCultivo = qint16(entradas.size());
    for (int k = 0; k < entradas.size(); ++k)
        c.PlagasCultivo[1].NombreProductoPlagaCultivo[size_t(k + 1)] = entradas[k];
}

} // namespace

TEST(InformePI, TablasVaciasSonUnSaltoDeLineaYSinCultivoElegidoNada)
{
    BancoInforme b;
    b.m.EdicionFenologia.Seleccion = 2;
    for (int seccion : {26, 27, 29}) {
        b.Informe(seccion);
        EXPECT_EQ(b.texto.TextoPlano(), QStringLiteral("\n")) << seccion;
    }
    // The products: no crop chosen, a crop without the agent, a crop past
    // the 50 that keep agents.
    for (int k = 1; k <= 51; ++k)
        CultivoPI(b.m, QStringLiteral("C%1").arg(k), QStringLiteral("Mosca"), {QStringLiteral("Cobre")});
    for (const auto& [cultivo, plaga] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 2}, std::pair{51, 1}}) {
        b.m.CultivoActualProductos = qint16(cultivo);
        b.m.PlagaActualProductos = qint16(plaga);
        b.Informe(28);
        EXPECT_TRUE(b.texto.Vacio()) << cultivo << "/" << plaga;
    }
    EXPECT_EQ(b.botonesMostrados, 0);
}

TEST(InformePI, EstadosFenologicosYElElegido)
{
    BancoInforme b;
    b.m.Fenologias.Redimensiona(3);
    b.m.Fenologias[1].NombreFenologia = QStringLiteral("Brotación");
    b.m.Fenologias[1].CultivoFenologia = QStringLiteral("Olivo");
    b.m.Fenologias[2].ObservacionesFenologia = QStringLiteral("Sin nombre");
    b.m.Fenologias[3].NombreFenologia = QStringLiteral("Cuajado");
    const char* titulo = "ESTADOS FENOLÓGICOS SEGÚN CULTIVO";
    ComparaLineas(b.Informe(26),
                  {QString(), TituloPI(titulo), ReglaPI(titulo),
                   Campo(QStringLiteral("Número de orden: "), 35, QStringLiteral(" 1")),
                   Campo(QStringLiteral("Nombre del estado fenológico: "), 36, QStringLiteral("Brotación")),
                   Campo(QStringLiteral("Cultivo: "), 36, QStringLiteral("Olivo")), QString(),
                   Campo(QStringLiteral("Número de orden: "), 35, QStringLiteral(" 2")),
                   Campo(QStringLiteral("Observaciones: "), 36, QStringLiteral("Sin nombre")), QString(),
                   Campo(QStringLiteral("Número de orden: "), 35, QStringLiteral(" 3")),
                   Campo(QStringLiteral("Nombre del estado fenológico: "), 36, QStringLiteral("Cuajado")), QString(),
                   QString()});
    EXPECT_EQ(b.c.AnchoEtiqueta, 36);

    b.m.EdicionFenologia.Seleccion = 3;
    ComparaLineas(b.Informe(26),
                  {QString(), TituloPI(titulo), ReglaPI(titulo),
                   Campo(QStringLiteral("Número de orden: "), 35, QStringLiteral(" 3")),
                   Campo(QStringLiteral("Nombre del estado fenológico: "), 36, QStringLiteral("Cuajado")), QString(),
                   QString()});
}

// A type without a word leaves its label alone; type 0 writes no line.
TEST(InformePI, TiposDeAgente)
{
    BancoInforme b;
    AñadePlaga(b.m, 1, QStringLiteral("Pulgón"), QStringLiteral("Aphis"));
    AñadePlaga(b.m, 6, QStringLiteral("Raro"));
    AñadePlaga(b.m, 0, QString(), QStringLiteral("Sólo científico"));
    b.m.Plagas[3].ObservacionesPlaga = QStringLiteral("Nota");
    const char* titulo = "LISTADO DE AGENTES EXTERNOS QUE AFECTAN NUESTROS CULTIVOS";
    ComparaLineas(b.Informe(27),
                  {QString(), TituloPI(titulo), ReglaPI(titulo),
                   Campo(QStringLiteral("Número de orden: "), 35, QStringLiteral(" 1")),
                   Campo(QStringLiteral("Tipo de agente: "), 36, QStringLiteral("Plaga")),
                   Campo(QStringLiteral("Nonmbre común: "), 36, QStringLiteral("Pulgón")),
                   Campo(QStringLiteral("Nonmbre científico: "), 36, QStringLiteral("Aphis")), QString(),
                   Campo(QStringLiteral("Número de orden: "), 35, QStringLiteral(" 2")),
                   Campo(QStringLiteral("Tipo de agente: "), 36, QString()),
                   Campo(QStringLiteral("Nonmbre común: "), 36, QStringLiteral("Raro")), QString(),
                   Campo(QStringLiteral("Número de orden: "), 35, QStringLiteral(" 3")),
                   Campo(QStringLiteral("Nonmbre científico: "), 36, QStringLiteral("Sólo científico")),
                   Campo(QStringLiteral("Observaciones: "), 36, QStringLiteral("Nota")), QString(), QString()});
    const int tipos[] = {2, 3, 4, 5};
    const char* palabras[] = {"Enfermedad", "Fisiopatía", "Mala hierba", "Fauna auxiliar"};
    for (int k = 0; k < 4; ++k) {
        b.m.Plagas[1].TipoPlaga = qint16(tipos[k]);
        b.m.EdicionPlaga.Seleccion = 1;
        EXPECT_EQ(b.Informe(27).at(4), Campo(QStringLiteral("Tipo de agente: "), 36, QString::fromUtf8(palabras[k])));
    }
}

// The products of the crop and agent chosen last, each with the dose and
// interval of the master product its entry names, and no other's.
TEST(InformePI, ProductosDelCultivoYPlagaElegidos)
{
    BancoInforme b;
    ProductoPI(b.m, QString(), 9, 99);
    ProductoPI(b.m, QStringLiteral("Cobre"), 0.5f, 15);
    ProductoPI(b.m, QStringLiteral("Cobre 50"), 2, 0);
    ProductoPI(b.m, QStringLiteral("Azufre (micronizado)"), 0, 5);
    CultivoPI(b.m, QStringLiteral("Olivo"), QStringLiteral("Mosca"), {QStringLiteral("Nada")});
    CultivoPI(b.m, QStringLiteral("Vid"), QStringLiteral("Mildiu"),
              {QStringLiteral("Cobre (oxicloruro)"), QStringLiteral("Cobre 50 (WP)"), QStringLiteral("Cobrex"),
               QStringLiteral("Azufre (micronizado) (WG)"), QStringLiteral("Hierro")});
    b.m.CultivoActualProductos = 2;
    b.m.PlagaActualProductos = 1;
    const char* titulo = "LISTADO DE PRODUCTOS DE LUCHA PERMITIDOS SEGÚN CULTIVO Y PLAGA";
    const QString c4 = Blancos(4);
    ComparaLineas(b.Informe(28),
                  {QString(), TituloPI(titulo), ReglaPI(titulo),
                   "Nº:  1" + c4 + "Producto: Cobre (oxicloruro)" + c4 + "Dosis:  0.5%    Plazo S:  15días   ",
                   "Nº:  2" + c4 + "Producto: Cobre 50 (WP)" + c4 + "Dosis:  2%    ",
                   "Nº:  3" + c4 + "Producto: Cobrex" + c4,
                   "Nº:  4" + c4 + "Producto: Azufre (micronizado) (WG)" + c4 + "Plazo S:  5días   ",
                   "Nº:  5" + c4 + "Producto: Hierro" + c4, QString(), QString()});
    EXPECT_FALSE(b.texto.TextoPlano().contains(QStringLiteral(" 99"))) << "the nameless product lends nothing";
}

// Every harmful line before every useful one, each once per agent of its
// display name; an insect that names no agent is left out.
TEST(InformePI, ConteosConSusInsectos)
{
    BancoInforme b;
    AñadePlaga(b.m, 1, QStringLiteral("Pulgón"), QStringLiteral("Aphis"));
    AñadePlaga(b.m, 5, QStringLiteral("Crisopa"));
    AñadePlaga(b.m, 2, QStringLiteral("Pulgón"), QStringLiteral("Aphis"));
    b.m.Justificaciones.Redimensiona(2);
    Justificacion& j = b.m.Justificaciones[1];
    j.FechaJustificacion = DiaOle(QDate(2026, 4, 2));
    j.FincaJustificacion = QStringLiteral("S1");
    j.CultivoJustificacion = QStringLiteral("Olivo");
    j.FenologiaJustificacion = QStringLiteral("Floración");
    j.ObservacionesJustificacion = QStringLiteral("Umbral superado");
    j.NumInsectosJustificacion = 3;
    InsectoJustificacion* l = &j.InsectosJustificacion[0];
    l[1].PerjudicialInsectoJustificacion = QStringLiteral("Pulgón (Aphis)");
    l[1].PerjudicialHuevosInsectoJustificacion = 5;
    l[1].PerjudicialAdultosInsectoJustificacion = 12;
    l[2].UtilInsectoJustificacion = QStringLiteral("Crisopa");
    l[2].UtilLarvasInsectoJustificacion = 3;
    l[3].PerjudicialInsectoJustificacion = QStringLiteral("Desconocido");
    l[3].UtilInsectoJustificacion = QStringLiteral("Crisopa");
    l[3].UtilHuevosInsectoJustificacion = -1;
    // Past the line count: never written.
    l[4].PerjudicialInsectoJustificacion = QStringLiteral("Crisopa");
    b.m.Justificaciones[2].NumInsectosJustificacion = 1;
    b.m.Justificaciones[2].InsectosJustificacion[1].UtilInsectoJustificacion = QStringLiteral("Crisopa");
    b.m.EdicionJustificacion.Seleccion = 1;
    const char* titulo = "JUSTIFICACIÓN DEL TRATAMIENTO";
    const QString perjudicial = QStringLiteral("Insectos perjudiciales: ");
    const QString util = QStringLiteral("Insectos beneficiosos: ");
    ComparaLineas(b.Informe(29),
                  {QString(), TituloPI(titulo), ReglaPI(titulo),
                   Campo(QStringLiteral("Número de orden: "), 29, QStringLiteral(" 1")),
                   Campo(QStringLiteral("Fecha de contéo:"), 29, TextoFechaCorta(j.FechaJustificacion)),
                   Campo(QStringLiteral("Finca de observación: "), 30, QStringLiteral("S1")),
                   Campo(QStringLiteral("Cultivo a observar: "), 30, QStringLiteral("Olivo")),
                   Campo(QStringLiteral("Estado fenológico: "), 30, QStringLiteral("Floración")),
                   Campo(QStringLiteral("Justificación del tratamiento: "), 36, QStringLiteral("Umbral superado")),
                   Campo(perjudicial, 30, QStringLiteral("H: 5  L: 0  A: 12  Pulgón (Aphis)")),
                   Campo(perjudicial, 30, QStringLiteral("H: 5  L: 0  A: 12  Pulgón (Aphis)")),
                   Campo(util, 30, QStringLiteral("H: 0  L: 3  A: 0  Crisopa")),
                   Campo(util, 30, QStringLiteral("H:-1  L: 0  A: 0  Crisopa")), QString(), QString()});
    EXPECT_EQ(b.c.AnchoEtiqueta, 30);
}

} // namespace prueba_informe_pi_test

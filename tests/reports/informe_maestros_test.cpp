// The reports of the master data on small tables built here.

#include "informe_ayuda_test.h"

namespace prueba_informe_maestros_test {

namespace prueba_informe_maestros {

QString Titulo(int blancos, const char* t) { return Blancos(blancos) + QString::fromUtf8(t); }
QString Regla(int blancos, int n) { return Blancos(blancos) + QString(n, QLatin1Char('-')); }

void Subcategoria(Modelo& m, const char* nombre, const char* categoria, const char* unidad = "",
                  const char* notas = "")
{
    m.Subcategorias.Crece();
    ::Subcategoria& s = m.Subcategorias.Ultima();
    s.NombreSubcategoria = QString::fromUtf8(nombre);
    s.CategoriaSubcategoria = QString::fromUtf8(categoria);
    s.UnidadSubcategoria = QString::fromUtf8(unidad);
    s.ObservacionesSubcategoria = QString::fromUtf8(notas);
}

void Categorias(Modelo& m, const QStringList& nombres)
{
    for (const QString& n : nombres) {
        m.Categorias.Crece();
        m.Categorias.Ultima().NombreCategoria = n;
    }
}

TEST(InformeMaestros, CategoriasConUnaSinNombre)
{
    BancoInforme b;
    Categorias(b.m, {QStringLiteral("Abonos"), QString(), QStringLiteral("Riego")});
    const QString etiqueta = QStringLiteral("     Nombre de categoría:  ");
    ComparaLineas(b.Informe(7), {QString(), Titulo(16, "CATEGORÍAS DE GASTOS E INGRESOS"), Regla(16, 31),
                                 etiqueta + QStringLiteral("Abonos"), QString(), etiqueta + QStringLiteral("Riego"),
                                 QString(), QString()});
    b.m.EdicionCategoria.Seleccion = 3;
    ComparaLineas(b.Informe(7), {QString(), Titulo(16, "CATEGORÍAS DE GASTOS E INGRESOS"), Regla(16, 31),
                                 etiqueta + QStringLiteral("Riego"), QString(), QString()});
}

// The category label starts at the column of the longest name; an unnamed
// subcategory pads from the last named one.
TEST(InformeMaestros, SubcategoriasPlanasConColumna)
{
    BancoInforme b;
    Subcategoria(b.m, "Urea", "Abonos", "Kg.", "n1");
    Subcategoria(b.m, "", "Riego");
    Subcategoria(b.m, "Nitrato largo", "Abonos");
    b.m.ModoListado = 2;
    const QString nombre = QStringLiteral("     Nombre de subcategoría: ");
    const QString categoria = QStringLiteral("     Categoría a que pertenece: ");
    ComparaLineas(b.Informe(8),
                  {QString(), Titulo(20, "SUBCATEGORÍAS DE GASTOS E INGRESOS"), Regla(20, 34),
                   nombre + QStringLiteral("Urea (Kg.)") + Blancos(3) + categoria + QStringLiteral("Abonos"),
                   QStringLiteral("     Observaciones: n1"), Blancos(3) + categoria + QStringLiteral("Riego"),
                   nombre + QStringLiteral("Nitrato largo") + categoria + QStringLiteral("Abonos"), QString(),
                   QString()});
}

// Grouped: a heading per category with subcategories; an orphan is left out;
// with one selected, every heading and that one under its own category.
TEST(InformeMaestros, SubcategoriasAgrupadas)
{
    BancoInforme b;
    Categorias(b.m, {QStringLiteral("Abonos"), QStringLiteral("Vacía"), QStringLiteral("Riego")});
    Subcategoria(b.m, "Urea", "Abonos", "Kg.");
    Subcategoria(b.m, "Tubo", "Riego", "", "largo");
    Subcategoria(b.m, "Suelta", "Perdida");
    b.m.ModoListado = 1;
    const QStringList cabecera{QString(), Titulo(20, "SUBCATEGORÍAS DE GASTOS E INGRESOS"), Regla(20, 34), QString()};
    ComparaLineas(b.Informe(8), cabecera + QStringList{QStringLiteral("    Categoría nº 1    Abonos"),
                                                       QStringLiteral("        Subcategoría: Urea (Kg.)"), QString(),
                                                       QStringLiteral("    Categoría nº 3    Riego"),
                                                       QStringLiteral("        Subcategoría: Tubo"),
                                                       QStringLiteral("        Observaciones: largo"), QString(),
                                                       QString()});
    b.m.EdicionSubcategoria.Seleccion = 2;
    ComparaLineas(b.Informe(8), cabecera + QStringList{QStringLiteral("    Categoría nº 1    Abonos"), QString(),
                                                       QStringLiteral("    Categoría nº 3    Riego"),
                                                       QStringLiteral("        Subcategoría: Tubo"),
                                                       QStringLiteral("        Observaciones: largo"), QString(),
                                                       QString()});
}

TEST(InformeMaestros, DestinatariosPlanosYAgrupados)
{
    BancoInforme b;
    b.m.Grupos.Crece();
    b.m.Grupos.Ultima().NombreGrupo = QStringLiteral("Labs");
    b.m.Destinatarios.Crece();
    Destinatario& d = b.m.Destinatarios.Ultima();
    d.NombreDestinatario = QStringLiteral("Lab Sur");
    d.TipoCarnetDestinatario = QStringLiteral("Básico");
    d.GrupoDestinatario = QStringLiteral("Labs");
    b.m.Destinatarios.Crece();
    b.m.Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Sin grupo");

    b.m.ModoListado = 2;
    b.m.EdicionDestinatario.Seleccion = 1;
    ComparaLineas(b.Informe(9), {QString(), Titulo(16, "DESTINATARIOS DE LA EXPLOTACIÓN"), Regla(16, 31),
                                 Campo(QStringLiteral("Número de destinatario: "), 28, QStringLiteral(" 1")),
                                 Campo(QStringLiteral("Nombre de destinatario: "), 27, QStringLiteral("Lab Sur")),
                                 Campo(QStringLiteral("Tipo de carnet: "), 27, QStringLiteral("Básico")),
                                 Campo(QStringLiteral("Grupo de destinatario al que pertenece: "), 27,
                                       QStringLiteral("Labs")),
                                 QString(), QString()});

    b.m.ModoListado = 1;
    b.m.EdicionDestinatario.Seleccion = 0;
    ComparaLineas(b.Informe(9), {QString(), Titulo(22, "DESTINATARIOS DE LA EXPLOTACIÓN"), Regla(22, 32), QString(),
                                 QStringLiteral("    Categoría nº 1    Labs"),
                                 QStringLiteral("        Nombre de destinatario: Lab Sur"),
                                 QStringLiteral("        Tipo de carnet:       Básico"), QString(),
                                 QStringLiteral("    Sin grupo"),
                                 QStringLiteral("        Nombre de destinatario: Sin grupo"), QString(), QString()});
}

// Grouped, the recipients of no group and of a group that is gone follow
// the groups under "Sin grupo", in table order; a selection narrows the
// report to its recipient under its own heading, the headings of the other
// groups with members kept.
TEST(InformeMaestros, DestinatariosDeNingunGrupoTrasLosGrupos)
{
    BancoInforme b;
    for (const char* g : {"Labs", "Vacío", "Coops"}) {
        b.m.Grupos.Crece();
        b.m.Grupos.Ultima().NombreGrupo = QString::fromUtf8(g);
    }
    for (const auto& [nombre, grupo] : {std::pair{"Suelto", ""}, {"Lab Sur", "Labs"}, {"Huérfano", "Borrado"},
                                        {"Coop Norte", "Coops"}, {"Otro suelto", ""}}) {
        b.m.Destinatarios.Crece();
        b.m.Destinatarios.Ultima().NombreDestinatario = QString::fromUtf8(nombre);
        b.m.Destinatarios.Ultima().GrupoDestinatario = QString::fromUtf8(grupo);
    }
    b.m.ModoListado = 1;
    const QString labs = QStringLiteral("    Categoría nº 1    Labs");
    const QString coops = QStringLiteral("    Categoría nº 3    Coops");
    const QString sinGrupo = QStringLiteral("    Sin grupo");
    const auto nombre = [](const char* n) {
        return QStringLiteral("        Nombre de destinatario: ") + QString::fromUtf8(n);
    };
    const struct {
        int seleccion;
        QStringList cuerpo;
    } casos[] = {
        {0, {labs, nombre("Lab Sur"), QString(), coops, nombre("Coop Norte"), QString(), sinGrupo, nombre("Suelto"),
             QString(), nombre("Huérfano"), QString(), nombre("Otro suelto"), QString(), QString()}},
        {3, {labs, coops, sinGrupo, nombre("Huérfano"), QString(), QString()}},
        {2, {labs, nombre("Lab Sur"), QString(), coops, sinGrupo, QString()}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.seleccion);
        b.m.EdicionDestinatario.Seleccion = c.seleccion;
        ComparaLineas(b.Informe(9),
                      QStringList{QString(), Titulo(22, "DESTINATARIOS DE LA EXPLOTACIÓN"), Regla(22, 32), QString()}
                          + c.cuerpo);
    }
}

} // namespace

}  // namespace prueba_informe_maestros_test

// Every "+" of the program, as the editors' tables of callers list them:
// for each caller number of each table, a window standing for the caller
// holds the lists that number names, the editor opens as that "+" opens it
// and stores a new record, and each list then shows what its line says —
// the list whose "+" it was picks the record as the user picks it, a group
// filter shows it unapplied, another list of the same caller keeps what it
// showed; a "+" over several lists of one kind has the first of them left
// empty pick it. A "+" left without storing anything leaves every list with
// what it showed. The tables of callers are found in the sources, so that one added
// later is walked too.

#include "core/ficheros/catalogo_agronomico.h"
#include "core/modelo.h"
#include "holding/form_cultivos_campana.h"
#include "holding/form_ges_cultivos.h"
#include "holding/form_ges_decreto.h"
#include "holding/form_ges_finca.h"
#include "holding/form_ges_maquinaria.h"
#include "holding/form_ges_parcelas.h"
#include "holding/form_ges_parcelas_a.h"
#include "holding/form_ges_personal.h"
#include "holding/holding.h"
#include "masters/form_ges_categorias.h"
#include "masters/form_ges_cuentas.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/form_ges_fenologia.h"
#include "masters/form_ges_fertilizantes.h"
#include "masters/form_ges_fitosanitarios.h"
#include "masters/form_ges_grupos.h"
#include "masters/form_ges_plagas.h"
#include "masters/form_ges_subcategorias.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "support/ayuda.h"
#include "support/rutas.h"
#include "support/ventana_suplente.h"
#include "support/ventanas.h"
#include "work/form_ges_operaciones.h"
#include "work/form_grupos_operaciones.h"
#include "work/work.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <utility>

namespace prueba_altas_elegidas_test {

namespace {

// One editor that "+" buttons open: its tables of callers (each named as the
// sources define it), how a "+" of caller `origen` opens it, making a record
// or not, and the text its lists show for the record made.
struct EditorConMas {
    QStringList nombres;
    std::vector<const TablaLlamadores*> tablas;
    std::function<void(Modelo& m, int origen, bool guarda)> mas;
    std::function<QString(int origen)> texto;
};

// The agents' kinds each caller's lists take: fauna for the released and
// useful insects, harmful agents for the others.
bool FaunaParaPlagas(int origen)
{
    return origen == 3 || origen == 5 || origen == 6 || origen == 9 || origen == 10;
}

void AñadeEnModelo(Modelo& m)
{
    m.SignoMoneda = QStringLiteral("€");
    PreparaExplotacion(m, QStringLiteral("Vega"), {QStringLiteral("2026")}, 1);
    for (const char* c : {"Fitosanitarios", "Fertilizantes"}) {
        m.Categorias.Crece();
        m.Categorias.Ultima().NombreCategoria = QString::fromUtf8(c);
    }
    const struct {
        const char* nombre;
        const char* categoria;
    } subcategorias[] = {{"Confidor", "Fitosanitarios"}, {"Nitrato", "Fertilizantes"}};
    for (const auto& s : subcategorias) {
        m.Subcategorias.Crece();
        m.Subcategorias.Ultima().NombreSubcategoria = QString::fromUtf8(s.nombre);
        m.Subcategorias.Ultima().CategoriaSubcategoria = QString::fromUtf8(s.categoria);
    }
    m.Destinatarios.Crece();
    m.Destinatarios.Ultima().NombreDestinatario = QStringLiteral("Ana Ruiz");
    m.Cultivos.Crece();
    m.Cultivos.Ultima().NombreCultivo = QStringLiteral("Olivo");
}

// Each editor's record, made as a user makes it, or the editor left as it
// opened.
template <class E>
void EnEditor(bool guarda, const char* cancelar, std::function<void(E&)> hace)
{
    EnModal<E>([guarda, cancelar, hace](E& e) {
        if (guarda)
            hace(e);
        else
            Pulsa(e, cancelar);
    });
}

void Aviso(const QString& texto, const std::function<void()>& accion)
{
    GuionTest guion;
    guion.Espera(Dialogo::Tipo::Aviso, texto);
    accion();
}

std::vector<EditorConMas> Editores()
{
    const auto nombre = [](const QString& n) { return [n](int) { return n; }; };
    return {
        {{"FormGesDestinatarios1::Llamadores"},
         {&FormGesDestinatarios1::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesDestinatarios1>(guarda, "Cancelar", [](FormGesDestinatarios1& f) {
                 Teclea(f, "TextNombreDestinatario", QStringLiteral("Cooperativa Nueva"));
                 Aviso(QStringLiteral("Es recomendable introducir la categoría de grupo al que pertenece"),
                       [&] { Pulsa(f, "AceptarDestinatario"); });
             });
             NuevoDestinatario(m, origen, nullptr);
         },
         nombre(QStringLiteral("Cooperativa Nueva"))},
        {{"FormGesCategorias::Llamadores"},
         {&FormGesCategorias::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesCategorias>(guarda, "Cancelar", [](FormGesCategorias& f) {
                 Teclea(f, "TextNombreCategoria", QStringLiteral("Semillas"));
                 Pulsa(f, "AceptarCategoria");
             });
             NuevaCategoria(m, origen, nullptr);
         },
         nombre(QStringLiteral("Semillas"))},
        {{"FormGesSubcategorias::Llamadores"},
         {&FormGesSubcategorias::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesSubcategorias>(guarda, "Cancelar", [](FormGesSubcategorias& f) {
                 Teclea(f, "TextNombreSubcategoria", QStringLiteral("Azufre"));
                 Elige(f, "ComboSubcategoria", QStringLiteral("Fitosanitarios"));
                 Pulsa(f, "AceptarSubcategoria");
             });
             NuevaSubcategoria(m, origen, nullptr);
         },
         nombre(QStringLiteral("Azufre"))},
        {{"FormGesGrupos::Llamadores"},
         {&FormGesGrupos::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnModal<FormGesGrupos>([guarda](FormGesGrupos& f) {
                 if (guarda) {
                     Escribe(Caja(f, "TextNombreGrupos"), QStringLiteral("Compradores"));
                     Pulsa(f, "BotonNuevo");
                 }
                 Pulsa(f, "BotonAgregar");
             });
             AbreGrupos(m, origen, nullptr);
         },
         nombre(QStringLiteral("Compradores"))},
        {{"FormGesCuentas::Llamadores"},
         {&FormGesCuentas::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnModal<FormGesCuentas>([guarda](FormGesCuentas& f) {
                 if (guarda) {
                     Escribe(Caja(f, "TextNombreCuentas"), QStringLiteral("Caja rural"));
                     Pulsa(f, "BotonNuevo");
                 }
                 Pulsa(f, "BotonAgregar");
             });
             AbreCuentas(m, origen, nullptr);
         },
         nombre(QStringLiteral("Caja rural"))},
        {{"FormGesFenologia::Llamadores"},
         {&FormGesFenologia::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesFenologia>(guarda, "Cancelar", [](FormGesFenologia& f) {
                 Escribe(Caja(f, "TextNombreFenologia"), QStringLiteral("Floración"));
                 Pulsa(f, "AceptarFenologia");
             });
             NuevaFenologia(m, origen, nullptr);
         },
         nombre(QStringLiteral("Floración"))},
        {{"FormGesFitosanitarios::Llamadores"},
         {&FormGesFitosanitarios::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesFitosanitarios>(guarda, "Cancelar", [](FormGesFitosanitarios& f) {
                 Elige(f, "ComboSubcategoria", QStringLiteral("Confidor"));
                 Escribe(Caja(f, "TextMa"), QStringLiteral("Imidacloprid"));
                 Pulsa(f, "Aceptar");
             });
             NuevoFitosanitario(m, origen, nullptr);
         },
         [](int origen) {
             return origen == 7 ? EtiquetaProductoPlagaCultivo(QStringLiteral("Confidor"), QStringLiteral("Imidacloprid"))
                                : QStringLiteral("Confidor");
         }},
        {{"FormGesFertilizantes::Llamadores"},
         {&FormGesFertilizantes::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesFertilizantes>(guarda, "Cancelar", [](FormGesFertilizantes& f) {
                 Elige(f, "ComboSubcategoria", QStringLiteral("Nitrato"));
                 Pulsa(f, "AceptarFer");
             });
             NuevoFertilizante(m, origen, nullptr);
         },
         nombre(QStringLiteral("Nitrato"))},
        {{"FormGesPlagas::Llamadores"},
         {&FormGesPlagas::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesPlagas>(guarda, "Cancelar", [origen](FormGesPlagas& f) {
                 Teclea(f, "TextNombreComun", QStringLiteral("Crisopa"));
                 Teclea(f, "TextNombreCientifico", QStringLiteral("Chrysoperla"));
                 Pulsa(f, FaunaParaPlagas(origen) ? "OptionFaunaAuxiliar" : "OptionPlaga");
                 Pulsa(f, "Aceptar");
             });
             NuevaPlaga(m, origen, nullptr);
         },
         nombre(EtiquetaPlagaCultivo(QStringLiteral("Crisopa"), QStringLiteral("Chrysoperla")))},
        {{"FormGesFinca::Llamadores"},
         {&FormGesFinca::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesFinca>(guarda, "Cancelar", [](FormGesFinca& f) {
                 Escribe(Caja(f, "TextNombreFinca"), QStringLiteral("Finca Norte"));
                 Pulsa(f, "AceptarFinca");
             });
             AbreFincaNueva(m, origen, nullptr);
         },
         nombre(QStringLiteral("Finca Norte"))},
        {{"FormGesParcelas::Llamadores"},
         {&FormGesParcelas::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesParcelas>(guarda, "Cancelar", [](FormGesParcelas& f) {
                 Teclea(f, "TextTabla", QStringLiteral("Bancal"));
                 EnModal<FormGesParcelasA>([](FormGesParcelasA& a) {
                     Escribe(Caja(&a, "TextRecinto"), QStringLiteral("1"));
                     Escribe(Caja(&a, "TextSuperficieParcela"), QStringLiteral("2"));
                     Pulsa(a, "AceptarA");
                 });
                 Pulsa(f, "BotonNuevo");
                 Pulsa(f, "AceptarParcelas");
             });
             AbreParcelaNueva(m, origen, nullptr);
         },
         nombre(QStringLiteral("Bancal"))},
        {{"FormCultivosCampaña::Llamadores"},
         {&FormCultivosCampaña::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnModal<QDialog>([guarda](QDialog& d) {
                 if (guarda) {
                     Elige(d, "ComboCultivos", QStringLiteral("Olivo"));
                     Pulsa(d, "NewCultivos");
                 }
                 Pulsa(d, "AceptarCultivos");
             });
             AbreCultivosCampaña(m, origen, nullptr);
         },
         nombre(QStringLiteral("Olivo"))},
        {{"FormGesCultivos::Llamadores"},
         {&FormGesCultivos::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesCultivos>(guarda, "Cancelar", [](FormGesCultivos& f) {
                 Teclea(f, "TextNombre", QStringLiteral("Almendro"));
                 Pulsa(f, "Aceptar");
             });
             AbreCultivoNuevo(m, origen, nullptr);
         },
         nombre(QStringLiteral("Almendro"))},
        {{"FormGesMaquinaria::Llamadores"},
         {&FormGesMaquinaria::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesMaquinaria>(guarda, "Cancelar", [](FormGesMaquinaria& f) {
                 Teclea(f, "TextNombreMaquinaria", QStringLiteral("Tractor"));
                 Pulsa(f, "AceptarMaquinaria");
             });
             AbreMaquinaNueva(m, origen, nullptr);
         },
         nombre(QStringLiteral("Tractor"))},
        {{"FormGesPersonal::Llamadores"},
         {&FormGesPersonal::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesPersonal>(guarda, "Cancelar", [](FormGesPersonal& f) {
                 Elige(f, "ComboPerceptor", QStringLiteral("Ana Ruiz"));
                 Pulsa(f, "AceptarPersonal");
             });
             AbrePersonaNueva(m, origen, nullptr);
         },
         nombre(QStringLiteral("Ana Ruiz"))},
        {{"FormGesDecreto::LlamadoresAsesor", "FormGesDecreto::LlamadoresAplicador"},
         {&FormGesDecreto::LlamadoresAsesor(), &FormGesDecreto::LlamadoresAplicador()},
         [](Modelo& m, int origen, bool guarda) {
             EnEditor<FormGesDecreto>(guarda, "Cancelar", [](FormGesDecreto& f) {
                 Elige(f, "ComboAsesor", QStringLiteral("Ana Ruiz"));
                 Elige(f, "ComboTratador", QStringLiteral("Ana Ruiz"));
                 Pulsa(f, "AceptarRd");
             });
             AbreAsesorNuevo(m, origen, nullptr);
         },
         nombre(QStringLiteral("Ana Ruiz"))},
        {{"FormGesOperaciones::Llamadores"},
         {&FormGesOperaciones::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnModal<FormGesOperaciones>([guarda](FormGesOperaciones& f) {
                 if (guarda) {
                     Escribe(Caja(f, "TextNombreOperaciones"), QStringLiteral("Poda"));
                     Pulsa(f, "BotonNuevo");
                 }
                 Pulsa(f, "BotonAgregar");
             });
             AbreOperacionesTrabajo(m, nullptr, origen);
         },
         nombre(QStringLiteral("Poda"))},
        {{"FormGruposOperaciones::Llamadores"},
         {&FormGruposOperaciones::Llamadores()},
         [](Modelo& m, int origen, bool guarda) {
             EnModal<FormGruposOperaciones>([guarda](FormGruposOperaciones& f) {
                 if (guarda) {
                     Escribe(Caja(f, "TextNombreGruposOperaciones"), QStringLiteral("Riego"));
                     Pulsa(f, "BotonNuevoOperaciones");
                 }
                 Pulsa(f, "BotonAgregar");
             });
             AbreGruposOperaciones(m, nullptr, origen);
         },
         nombre(QStringLiteral("Riego"))},
    };
}

// The lines of an editor's tables, grouped by caller number and window: the
// lists one "+" has refilled at once.
std::map<std::pair<int, QString>, std::vector<const ListaLlamador*>> PorLlamador(const EditorConMas& e)
{
    std::map<std::pair<int, QString>, std::vector<const ListaLlamador*>> grupos;
    for (const TablaLlamadores* t : e.tablas)
        for (const ListaLlamador& l : *t)
            grupos[{l.origen, QString::fromUtf8(l.ventana)}].push_back(&l);
    return grupos;
}

const QString kAntes = QStringLiteral("Lo que mostraba");

// A window standing for the caller, with each list a line names: a list box
// for the weekly programme's fertilisers, a pick-only list for the others,
// each holding kAntes and each counting the user's picks. Each shows kAntes,
// but for the lists that take a new record when empty: the first of them
// shows kAntes, the others their prompt.
class Llamador {
public:
    Llamador(const QString& ventana, const std::vector<const ListaLlamador*>& lineas)
    {
        w_.setObjectName(ventana);
        bool primeraVacia = true;
        for (const ListaLlamador* l : lineas) {
            const QString nombre = QString::fromUtf8(l->lista);
            if (w_.findChild<QWidget*>(nombre))
                continue;
            if (nombre == QStringLiteral("ListaAbonos")) {
                auto* lista = new QListWidget(&w_);
                lista->setObjectName(nombre);
                lista->addItem(kAntes);
                lista->setCurrentRow(0);
                QObject::connect(lista, &QListWidget::itemClicked, &w_, [this, nombre] { ++elecciones_[nombre]; });
            } else {
                ComboElegir* lista = CreaComboElegir(&w_, l->lista);
                lista->addItem(kAntes);
                const bool vacia = l->alta == TrasAlta::PrimeraVacia && !std::exchange(primeraVacia, false);
                antes_[nombre] = vacia ? l->texto : kAntes;
                lista->EstableceTexto(antes_[nombre]);
                QObject::connect(lista, &ComboElegir::Elegido, &w_, [this, nombre] { ++elecciones_[nombre]; });
            }
        }
        Ventanas::Registra(&w_);
    }
    QString Muestra(const char* lista) const
    {
        const QString nombre = QString::fromUtf8(lista);
        if (auto* caja = w_.findChild<QListWidget*>(nombre))
            return caja->currentItem() ? caja->currentItem()->text() : QString();
        return w_.findChild<ComboElegir*>(nombre)->currentText();
    }
    int Elecciones(const char* lista) const { return elecciones_.value(QString::fromUtf8(lista)); }
    // What the list showed before the "+".
    QString Antes(const char* lista) const { return antes_.value(QString::fromUtf8(lista), kAntes); }

private:
    QWidget w_;
    QMap<QString, int> elecciones_;
    QMap<QString, QString> antes_;
};

} // namespace

TEST(AltasElegidas, CadaMasEligeLoQueCrea)
{
    for (const EditorConMas& e : Editores()) {
        for (const auto& [clave, lineas] : PorLlamador(e)) {
            const auto& [origen, ventana] = clave;
            SCOPED_TRACE(QStringLiteral("%1, llamador %2, %3").arg(e.nombres.first()).arg(origen).arg(ventana).toStdString());
            // Each "+" is beside one list, which takes what it made, or over
            // several lists of one kind, each of which may take it.
            const auto toma = std::count_if(lineas.begin(), lineas.end(),
                                            [](const ListaLlamador* l) { return l->alta != TrasAlta::Conserva; });
            const auto vacias = std::count_if(lineas.begin(), lineas.end(),
                                              [](const ListaLlamador* l) { return l->alta == TrasAlta::PrimeraVacia; });
            if (vacias > 0)
                EXPECT_TRUE(vacias == toma && vacias >= 2) << "lists of one kind, all of them";
            else
                EXPECT_EQ(toma, 1);
            Entorno entorno;
            AñadeEnModelo(*entorno.m);
            Llamador llamador(ventana, lineas);
            GuionTest sinOtrosAvisos;
            e.mas(*entorno.m, origen, true);
            // The lines of one kind: the first shows a record, the others
            // are empty (see Llamador).
            int linea = 0;
            for (const ListaLlamador* l : lineas) {
                SCOPED_TRACE(l->lista);
                const QString nuevo = e.texto(origen);
                switch (l->alta) {
                case TrasAlta::PrimeraVacia: {
                    const int k = linea++;
                    EXPECT_EQ(llamador.Muestra(l->lista), k == 0 ? kAntes : k == 1 ? nuevo : l->texto)
                        << "a line with a record keeps it, the first empty one picks the new one, a later one stays empty";
                    EXPECT_EQ(llamador.Elecciones(l->lista), k == 1 ? 1 : 0);
                    break;
                }
                case TrasAlta::Elige:
                    EXPECT_EQ(llamador.Muestra(l->lista), nuevo) << "the list whose \"+\" it was picks it";
                    EXPECT_EQ(llamador.Elecciones(l->lista), 1) << "as the user picks it";
                    break;
                case TrasAlta::Muestra:
                    EXPECT_TRUE(QByteArray(l->lista).contains("Grupo")) << "only a group filter is left unapplied";
                    EXPECT_EQ(llamador.Muestra(l->lista), nuevo);
                    EXPECT_EQ(llamador.Elecciones(l->lista), 0) << "a filter is not applied";
                    break;
                case TrasAlta::Conserva:
                    EXPECT_EQ(llamador.Muestra(l->lista), kAntes) << "another list keeps what it showed";
                    EXPECT_EQ(llamador.Elecciones(l->lista), 0);
                    break;
                }
            }
        }
    }
}

// Left without storing: every list keeps what it showed, picking nothing.
TEST(AltasElegidas, UnMasSinAltaDejaCadaListaComoEstaba)
{
    for (const EditorConMas& e : Editores()) {
        const auto grupos = PorLlamador(e);
        const auto& [clave, lineas] = *grupos.begin();
        SCOPED_TRACE(QStringLiteral("%1, llamador %2").arg(e.nombres.first()).arg(clave.first).toStdString());
        Entorno entorno;
        AñadeEnModelo(*entorno.m);
        Llamador llamador(clave.second, lineas);
        GuionTest sinAvisos;
        e.mas(*entorno.m, clave.first, false);
        for (const ListaLlamador* l : lineas) {
            EXPECT_EQ(llamador.Muestra(l->lista), llamador.Antes(l->lista)) << l->lista;
            EXPECT_EQ(llamador.Elecciones(l->lista), 0) << l->lista;
        }
    }
}

// Every table of callers the sources define is walked above.
TEST(AltasElegidas, TodaTablaDeLlamadoresEstaEnElRecorrido)
{
    QSet<QString> recorridas;
    for (const EditorConMas& e : Editores())
        for (const QString& n : e.nombres)
            recorridas << n;
    const QRegularExpression definicion(QStringLiteral("const TablaLlamadores& (\\w+::\\w+)\\(\\)\\s*\\{"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    QDirIterator it(RutaFixture(QStringLiteral("../../src")), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int vistas = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        auto coincidencias = definicion.globalMatch(QString::fromUtf8(f.readAll()));
        while (coincidencias.hasNext()) {
            const QString nombre = coincidencias.next().captured(1);
            ++vistas;
            EXPECT_TRUE(recorridas.contains(nombre)) << nombre.toStdString();
        }
    }
    EXPECT_EQ(vistas, recorridas.size());
}

} // namespace prueba_altas_elegidas_test

// What every cross-compliance record editor does with its row, the same
// cases for the seven: a new record accepted untouched, filled only with
// the calendar or only by pasting, a copy accepted or cancelled, an edit
// closed with the close box, and a write that fails.

#include "condicionalidad_prueba.h"

#include "base/textos.h"
#include "compliance/form_ges_actuaciones.h"
#include "compliance/form_ges_desinfeccion.h"
#include "compliance/form_ges_estructurales.h"
#include "compliance/form_ges_mantenimiento.h"
#include "compliance/form_ges_plantacion.h"
#include "compliance/form_ges_rastrojos.h"
#include "compliance/form_ges_residuos.h"
#include "core/ficheros/condicionalidad.h"
#include "support/ayuda.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace prueba_editores_condicionalidad_test {

enum class Modo { Nuevo, Copia, Edita };

// What the cases need of one editor and its table.
struct CasoEditor {
    const char* nombre;
    QString palabra;       // the campaign file's word
    const char* aceptar;
    const char* caja;      // one of its text boxes
    bool conLugar;         // Accept advises on a missing place
    std::function<int(const Modelo&)> num;
    // Adds a stored record (place "Finca Norte", the box's text "Fuente")
    // and writes the file.
    std::function<void(Modelo&)> agrega;
    std::function<std::unique_ptr<QDialog>(ConCondicionalidad&, Modo, int)> abre;
    std::function<QString(const Modelo&, int)> texto;
    std::function<double(const Modelo&, int)> fecha;
    // The file a table of row `fila` of the file's table alone would be.
    std::function<QByteArray(const Modelo&, int)> filaSola;
    std::function<int(const Modelo&)> numEnFichero;
};

template <class E, class T>
CasoEditor Caso(const char* nombre, const char* palabra, const char* aceptar, const char* caja, bool conLugar,
                Tabla<T> Modelo::*tabla, EstadoEdicion Modelo::*ed, double T::*fecha, QString T::*texto,
                QString T::*lugar, bool (*graba)(Modelo&), void (*lee)(Modelo&))
{
    CasoEditor c;
    c.nombre = nombre;
    c.palabra = QString::fromUtf8(palabra);
    c.aceptar = aceptar;
    c.caja = caja;
    c.conLugar = conLugar;
    c.num = [tabla](const Modelo& m) { return (m.*tabla).Num(); };
    c.agrega = [tabla, fecha, texto, lugar, graba](Modelo& m) {
        (m.*tabla).Crece();
        T& r = (m.*tabla).Ultima();
        r.*fecha = DiaOle(QDate(2026, 3, 4));
        r.*texto = QStringLiteral("Fuente");
        if (lugar)
            r.*lugar = QStringLiteral("Finca Norte");
        ASSERT_TRUE(graba(m));
    };
    c.abre = [tabla, ed](ConCondicionalidad& b, Modo modo, int fila) -> std::unique_ptr<QDialog> {
        switch (modo) {
        case Modo::Nuevo: return b.Nuevo<E>(b.m.get()->*tabla, b.m.get()->*ed);
        case Modo::Copia: return b.Copia<E>(b.m.get()->*tabla, b.m.get()->*ed, fila);
        case Modo::Edita: return b.Edita<E>(b.m.get()->*ed, fila);
        }
        return nullptr;
    };
    c.texto = [tabla, texto](const Modelo& m, int i) { return (m.*tabla)[i].*texto; };
    c.fecha = [tabla, fecha](const Modelo& m, int i) { return (m.*tabla)[i].*fecha; };
    c.numEnFichero = [tabla, lee](const Modelo& m) {
        auto otra = OtraEjecucion(m);
        lee(*otra);
        return (otra.get()->*tabla).Num();
    };
    c.filaSola = [tabla, lee, graba, palabra](const Modelo& m, int fila) {
        auto otra = OtraEjecucion(m);
        lee(*otra);
        const T r = (otra.get()->*tabla)[fila];
        (otra.get()->*tabla).Limpia();
        (otra.get()->*tabla).Crece();
        (otra.get()->*tabla).Ultima() = r;
        otra->SufijoCampaña = QStringLiteral("Sola.Cam");
        EXPECT_TRUE(graba(*otra));
        return LeeBytes(RutaFicheroCampaña(*otra, QString::fromUtf8(palabra)));
    };
    return c;
}

std::vector<CasoEditor> Casos()
{
    return {
        Caso<FormGesPlantacion, Plantacion>("FormGesPlantacion", "Plantacion ", "AceptarPlantacion", "TextLote", true,
                                            &Modelo::Plantaciones, &Modelo::EdicionPlantacion,
                                            &Plantacion::FechaPlantacion, &Plantacion::LotePlantacion,
                                            &Plantacion::FincaPlantacion, GrabaFicheroPlantaciones,
                                            LeeFicheroPlantaciones),
        Caso<FormGesMantenimiento, Mantenimiento>(
            "FormGesMantenimiento", "Mantenimiento ", "AceptarMantenimiento", "TextInstalacionMantenimiento", false,
            &Modelo::Mantenimientos, &Modelo::EdicionMantenimiento, &Mantenimiento::FechaMantenimiento,
            &Mantenimiento::InstalacionMantenimiento, nullptr, GrabaFicheroMantenimientos, LeeFicheroMantenimientos),
        Caso<FormGesDesinfeccion, Desinfeccion>("FormGesDesinfeccion", "Desinfeccion ", "AceptarDesinfeccion",
                                                "TextDosis", false, &Modelo::Desinfecciones,
                                                &Modelo::EdicionDesinfeccion, &Desinfeccion::FechaDesinfeccion,
                                                &Desinfeccion::DosisDesinfeccion, nullptr,
                                                GrabaFicheroDesinfecciones, LeeFicheroDesinfecciones),
        Caso<FormGesEstructurales, Estructural>("FormGesEstructurales", "Estructurales ", "AceptarEstructurales",
                                                "TextMetodoEstructurales", true, &Modelo::Estructurales,
                                                &Modelo::EdicionEstructural, &Estructural::FechaEstructural,
                                                &Estructural::MetodoEstructural, &Estructural::FincaEstructural,
                                                GrabaFicheroEstructurales, LeeFicheroEstructurales),
        Caso<FormGesRastrojos, Rastrojo>("FormGesRastrojos", "Rastrojos ", "AceptarRastrojos",
                                         "TextTratamientoRastrojos", true, &Modelo::Rastrojos,
                                         &Modelo::EdicionRastrojo, &Rastrojo::FechaRastrojo,
                                         &Rastrojo::TratamientoRastrojo, &Rastrojo::FincaRastrojo,
                                         GrabaFicheroRastrojos, LeeFicheroRastrojos),
        Caso<FormGesResiduos, Residuo>("FormGesResiduos", "Residuos ", "AceptarResiduos", "TextTipoResiduos", false,
                                       &Modelo::Residuos, &Modelo::EdicionResiduo, &Residuo::FechaResiduo,
                                       &Residuo::TipoResiduo, nullptr, GrabaFicheroResiduos, LeeFicheroResiduos),
        Caso<FormGesActuaciones, Actuacion>("FormGesActuaciones", "Actuaciones ", "AceptarActuaciones",
                                            "TextActuaciones", true, &Modelo::Actuaciones, &Modelo::EdicionActuacion,
                                            &Actuacion::FechaActuacion, &Actuacion::TipoActuacion,
                                            &Actuacion::FincaActuacion, GrabaFicheroActuaciones,
                                            LeeFicheroActuaciones),
    };
}

const QString kSinFincaEditores = QStringLiteral("Es conveniente asignar un nombre de finca");

std::string NombreCaso(const ::testing::TestParamInfo<CasoEditor>& i)
{
    return i.param.nombre;
}

class EditorDeCondicionalidad : public ::testing::TestWithParam<CasoEditor> {
protected:
    void SetUp() override { b.LlenaRegistros(); }
    // Accept, with the place advice the editors with a place give when the
    // record names none.
    void Acepta(QDialog& w, bool sinLugar)
    {
        GuionTest g;
        if (sinLugar && GetParam().conLugar)
            g.Espera(Dialogo::Tipo::Aviso, kSinFincaEditores);
        Pulsa(w, GetParam().aceptar);
    }
    QString Historial() const { return b.Fichero(QStringLiteral("Historial ")); }

    ConCondicionalidad b;
};

TEST_P(EditorDeCondicionalidad, NuevoAceptadoSinTocarNoDejaFilaNiFichero)
{
    const CasoEditor& c = GetParam();
    auto w = c.abre(b, Modo::Nuevo, 0);
    EXPECT_EQ(Hijo<QLabel>(*w, "LabelNumero")->text(),
              QString::fromUtf8(c.nombre) == QStringLiteral("FormGesActuaciones") ? QStringLiteral("Nº orden: 1")
                                                                                  : QStringLiteral("Nº 1"));
    Acepta(*w, false);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(c.num(*b.m), 0);
    EXPECT_FALSE(QFile::exists(b.Fichero(c.palabra)));
    EXPECT_FALSE(QFile::exists(Historial()));
}

TEST_P(EditorDeCondicionalidad, SoloElCalendarioSeGuarda)
{
    const CasoEditor& c = GetParam();
    auto w = c.abre(b, Modo::Nuevo, 0);
    EXPECT_TRUE(Caja(*w, QStringLiteral("TextFecha") + QString::fromUtf8(c.nombre).mid(7))->isReadOnly())
        << "only the calendar writes the date";
    EligeFecha(*w, "BotonFecha", QDate(2026, 5, 6));
    Acepta(*w, true);
    ASSERT_EQ(c.numEnFichero(*b.m), 1);
    EXPECT_EQ(c.fecha(*b.m, 1), DiaOle(QDate(2026, 5, 6)));
    EXPECT_TRUE(QFile::exists(Historial()));
}

// A change made by pasting is a change: a record filled that way is kept.
TEST_P(EditorDeCondicionalidad, LoPegadoSeGuarda)
{
    const CasoEditor& c = GetParam();
    auto w = c.abre(b, Modo::Nuevo, 0);
    QApplication::clipboard()->setText(QStringLiteral("Pegado"));
    Caja(*w, c.caja)->paste();
    Acepta(*w, true);
    ASSERT_EQ(c.numEnFichero(*b.m), 1);
    EXPECT_EQ(c.texto(*b.m, 1), QStringLiteral("Pegado"));
    EXPECT_EQ(c.fecha(*b.m, 1), HoyOle()) << "an undated record is dated today";
}

TEST_P(EditorDeCondicionalidad, CopiaAceptadaIgualASuFuente)
{
    const CasoEditor& c = GetParam();
    c.agrega(*b.m);
    auto w = c.abre(b, Modo::Copia, 1);
    EXPECT_EQ(Caja(*w, c.caja)->text(), QStringLiteral("Fuente"));
    Acepta(*w, false);
    ASSERT_EQ(c.numEnFichero(*b.m), 2);
    EXPECT_EQ(HexDe(c.filaSola(*b.m, 2)), HexDe(c.filaSola(*b.m, 1)));
}

TEST_P(EditorDeCondicionalidad, CopiaCanceladaNoDejaNada)
{
    const CasoEditor& c = GetParam();
    c.agrega(*b.m);
    const QByteArray antes = b.Bytes(c.palabra);
    auto w = c.abre(b, Modo::Copia, 1);
    Teclea(Caja(*w, c.caja), QStringLiteral(" cambiada"));
    Pulsa(*w, "Cancelar");
    EXPECT_EQ(c.num(*b.m), 1);
    EXPECT_EQ(c.texto(*b.m, 1), QStringLiteral("Fuente"));
    EXPECT_EQ(b.Bytes(c.palabra), antes);
}

TEST_P(EditorDeCondicionalidad, EdicionCerradaConLaCruzVuelveAlPrincipio)
{
    const CasoEditor& c = GetParam();
    c.agrega(*b.m);
    const QByteArray antes = b.Bytes(c.palabra);
    auto w = c.abre(b, Modo::Edita, 1);
    Teclea(Caja(*w, c.caja), QStringLiteral(" cambiada"));
    EligeFecha(*w, "BotonFecha", QDate(2026, 7, 8));
    EXPECT_EQ(c.texto(*b.m, 1), QStringLiteral("Fuente cambiada"));
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(c.texto(*b.m, 1), QStringLiteral("Fuente"));
    EXPECT_EQ(c.fecha(*b.m, 1), DiaOle(QDate(2026, 3, 4)));
    EXPECT_EQ(b.Bytes(c.palabra), antes);
    EXPECT_FALSE(QFile::exists(Historial()));
}

// A file that cannot be written keeps the editor open with what was typed,
// and the operations history is not rebuilt from a record not stored.
TEST_P(EditorDeCondicionalidad, UnaGrabacionFallidaDejaElEditorAbierto)
{
    const CasoEditor& c = GetParam();
    ASSERT_TRUE(QDir().mkpath(b.Fichero(c.palabra)));
    auto w = c.abre(b, Modo::Nuevo, 0);
    Teclea(Caja(*w, c.caja), QStringLiteral("Escrito"));
    Acepta(*w, true);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(b.errores.isEmpty());
    EXPECT_EQ(c.num(*b.m), 1);
    EXPECT_EQ(c.texto(*b.m, 1), QStringLiteral("Escrito"));
    EXPECT_FALSE(QFile::exists(Historial()));
    Pulsa(*w, "Cancelar");
    EXPECT_EQ(c.num(*b.m), 0);
}

INSTANTIATE_TEST_SUITE_P(Siete, EditorDeCondicionalidad, ::testing::ValuesIn(Casos()), NombreCaso);

} // namespace prueba_editores_condicionalidad_test

#pragma once
// Where the icon theme keeps an icon's pictures, found as Qt's theme lookup
// finds them (the theme's index.theme, its icon-theme.cache, the themes it
// inherits), without Qt's own lookup and its stat of every folder: each
// name is looked up once, and the file shown at a size is the one Qt would
// show.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

// A folder of the theme as its index.theme describes it.
struct CarpetaIconos {
    enum class Tipo { Fijo, Escalable, Umbral };
    QString ruta;   // "actions/22"
    int tamaño = 0;
    Tipo tipo = Tipo::Umbral;
    int umbral = 2;
    int minimo = 0;
    int maximo = 0;
    int escala = 1;
};

struct FicheroIcono {
    CarpetaIconos carpeta;
    QString ruta;   // the whole path of the picture
    bool svg = false;
};

struct IconoEncontrado {
    // Found under another name (the theme's fallback without the last "-"
    // part), or nowhere: the theme has no icon of that name.
    bool tieneNombre = false;
    // Where this lookup cannot answer as Qt would (no theme chosen by the
    // program, pictures other than SVG, Qt's fallback folders): Qt's own
    // lookup is asked instead.
    bool preguntaQt = false;
    // In Qt's order: the order of its search, PNG pictures first.
    QList<FicheroIcono> ficheros;
};

// The theme chosen and where it is looked for, as QIcon was told.
struct TemaElegido {
    QString tema;
    QString reserva;   // QIcon::fallbackThemeName()
    QStringList rutas;
    QStringList rutasReserva;   // QIcon::fallbackSearchPaths()

    // Asked of QIcon: on the main thread.
    static TemaElegido Actual();
    bool operator==(const TemaElegido&) const = default;
};

// Looks names up in one choice of theme, each theme's index and caches read
// once. An object is used by one thread at a time: a thread of its own can
// look names up while the main thread goes on.
class BuscadorIconos {
public:
    explicit BuscadorIconos(TemaElegido tema);
    ~BuscadorIconos();
    BuscadorIconos(const BuscadorIconos&) = delete;
    BuscadorIconos& operator=(const BuscadorIconos&) = delete;

    const TemaElegido& Tema() const;
    IconoEncontrado Busca(const QString& nombre);

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
};

// The pictures of the icon `nombre` in the theme set with
// QIcon::setThemeName, in the folders of QIcon::themeSearchPaths(). Each
// name is looked up once while the theme and its folders stay the same.
const IconoEncontrado& BuscaIcono(const QString& nombre);

// The picture Qt draws for a request of `lado` pixels at `escala` (the
// screen's whole scale factor): a folder of that size first, else the
// nearest; nullptr when there is none.
const FicheroIcono* FicheroParaTamaño(const QList<FicheroIcono>& ficheros, int lado, int escala = 1);

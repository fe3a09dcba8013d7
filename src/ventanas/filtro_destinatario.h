#pragma once
// A recipient picked through its group, as the editors that name a person
// (an adviser, an applicator, a buyer) offer it: a row "filter by group"
// with the group list and its "+", and a row with the recipient list, its
// "+" and its "Ve" button. Picking a group lists only that group's
// recipients; picking a recipient shows the recipient's group. What the "+"
// and "Ve" buttons open is the caller's (the recipient editors live in the
// masters folder), so the buttons are handed out, not connected here.

#include <QObject>
#include <QString>

struct Destinatario;
struct Modelo;
class ComboElegir;
class QGridLayout;
class QPushButton;
class QWidget;

class FiltroDestinatario : public QObject {
public:
    // The prompts of the group list: a new entry shows the first, a recipient
    // without a group the second. Neither is ever stored as a group.
    static const QString kSeleccionaGrupo;
    static const QString kGruposDestinatario;

    // Object names and captions of the two rows.
    struct Nombres {
        const char* grupo;         // the group list ("ComboGrupoAsesor")
        const char* botonGrupo;    // its "+"
        const char* persona;       // the recipient list
        const char* botonPersona;  // its "+"
        const char* ver;           // the "Ve" button
        QString etiquetaGrupo;     // "Filtrar asesor por grupos"
        QString etiquetaPersona;   // "Nombre asesor"
        QString ayudaPersona;      // "Nuevo asesor"
        QString ayudaVer;          // "Ver asesor"
    };

    // Lays the two rows into `capa` from row `fila` on, columns 0 to 3.
    FiltroDestinatario(Modelo& m, QWidget* marco, QGridLayout* capa, int fila, const Nombres& n);

    ComboElegir* Grupo() const { return grupo_; }
    ComboElegir* Persona() const { return persona_; }
    QPushButton* BotonGrupo() const { return botonGrupo_; }
    QPushButton* BotonPersona() const { return botonPersona_; }
    QPushButton* BotonVer() const { return ver_; }

    // The group list's prompts for a new entry and for a recipient without
    // a group, when they are not the two above.
    void EstableceAvisos(const QString& seleccionaGrupo, const QString& sinGrupo);

    // Every group and every recipient; on a new entry the prompts.
    void Rellena(bool nueva, const QString& avisoPersona);

    // The group list shows the group of the recipient named in the list, or
    // kGruposDestinatario when no recipient has that name. With no
    // recipients at all it is left as it is.
    void MuestraGrupo();

    // The recipients of the group chosen, the first of them shown. Returns
    // the group's name.
    QString FiltraPorGrupo();

    // The recipient the list names, or nullptr.
    const Destinatario* Elegido() const;

private:
    Modelo& m_;
    ComboElegir* grupo_;
    ComboElegir* persona_;
    QPushButton* botonGrupo_;
    QPushButton* botonPersona_;
    QPushButton* ver_;
    QString avisoGrupo_ = kSeleccionaGrupo;
    QString sinGrupo_ = kGruposDestinatario;
};

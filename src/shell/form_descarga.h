#pragma once
// The updater window: the installed and the newest version, and links to the
// maker's pages. Updating is done by hand from the download page; asking for
// it here closes the window and leaves the caller to end the run.

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
struct Modelo;

class FormDescarga : public QDialog {
    Q_OBJECT
public:
    FormDescarga(const Modelo& m, const QString& versionDisponible, QWidget* padre = nullptr);

    // True once the update link was confirmed: the program must now end.
    bool ActualizacionPedida() const { return actualizacionPedida_; }

    static const QColor kColorEnlace;
    static const QColor kColorEnlaceResaltado;

protected:
    void showEvent(QShowEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QLabel* CreaEnlace(const char* nombre, const QString& pagina, std::function<void()> sigue);
    void Sigue(const QString& pagina);
    void PideActualizacion();

    bool actualizacionPedida_ = false;
    bool colocada_ = false;
};

#pragma once
// A watch on the opens of one file, a pipe or a device among them: an open
// that lasts no time at all, and reads nothing, is seen all the same (the
// system notes every open of the file, whoever makes it).

#include <QString>

class AperturasVigiladas {
public:
    // Watches the file at `ruta` itself (a link is not followed) from now on.
    explicit AperturasVigiladas(const QString& ruta);
    ~AperturasVigiladas();
    AperturasVigiladas(const AperturasVigiladas&) = delete;
    AperturasVigiladas& operator=(const AperturasVigiladas&) = delete;

    bool Vigilada() const { return vigilancia_ >= 0; }
    // Whether anything has opened the file since the watch began.
    bool Abierta();

private:
    int avisos_ = -1;
    int vigilancia_ = -1;
    bool abierta_ = false;
};

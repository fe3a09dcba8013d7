#include "platform/marco_gestor.h"

#include "platform/biblioteca_diferida.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The X library is the one Qt's X platform has loaded already: it is only
// asked for on that platform.
#define FUNCIONES_XCB(X)                                                                                      \
    X(xcb_intern_atom) X(xcb_intern_atom_reply) X(xcb_get_property) X(xcb_get_property_reply)                \
        X(xcb_get_property_value) X(xcb_get_property_value_length) X(xcb_translate_coordinates)                \
            X(xcb_translate_coordinates_reply) X(xcb_setup_roots_iterator) X(xcb_get_setup)
LABRANTIS_TABLA_DIFERIDA(FuncionesXcb, FUNCIONES_XCB)

struct Libera {
    void operator()(void* p) const { std::free(p); }
};

xcb_connection_t* ConexionX()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The connection and the library for a window made on X.
struct EnX {
    xcb_connection_t* conexion = nullptr;
    const FuncionesXcb* xcb = nullptr;
    xcb_window_t id = 0;
};

std::optional<EnX> VentanaX(const QWidget* ventana)
{
    EnX x{ConexionX(), nullptr, xcb_window_t(ventana->internalWinId())};
    if (!x.conexion || !x.id)
        return std::nullopt;
    x.xcb = CargaTabla<FuncionesXcb>("libxcb.so.1");
    if (!x.xcb)
        return std::nullopt;
    return x;
}

} // namespace

std::optional<QMargins> MargenesAnotadas(const QWidget* ventana)
{
    const std::optional<EnX> x = VentanaX(ventana);
    if (!x)
        return std::nullopt;
    static const xcb_atom_t nota = [&] {
        static const char kNombre[] = "_NET_FRAME_EXTENTS";
        std::unique_ptr<xcb_intern_atom_reply_t, Libera> r(x->xcb->xcb_intern_atom_reply(
            x->conexion, x->xcb->xcb_intern_atom(x->conexion, 0, sizeof kNombre - 1, kNombre), nullptr));
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    if (nota == XCB_ATOM_NONE)
        return std::nullopt;
    std::unique_ptr<xcb_get_property_reply_t, Libera> r(x->xcb->xcb_get_property_reply(
        x->conexion, x->xcb->xcb_get_property(x->conexion, 0, x->id, nota, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!r || r->type != XCB_ATOM_CARDINAL || r->format != 32
        || x->xcb->xcb_get_property_value_length(r.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const quint32*>(x->xcb->xcb_get_property_value(r.get()));
    // Left, right, top, bottom.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

std::optional<QPoint> SitioEnX(const QWidget* ventana)
{
    const std::optional<EnX> x = VentanaX(ventana);
    if (!x)
        return std::nullopt;
    const xcb_window_t raiz = x->xcb->xcb_setup_roots_iterator(x->xcb->xcb_get_setup(x->conexion)).data->root;
    std::unique_ptr<xcb_translate_coordinates_reply_t, Libera> r(x->xcb->xcb_translate_coordinates_reply(
        x->conexion, x->xcb->xcb_translate_coordinates(x->conexion, x->id, raiz, 0, 0), nullptr));
    if (!r)
        return std::nullopt;
    return QPoint(r->dst_x, r->dst_y);
}

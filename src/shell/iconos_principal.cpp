#include "shell/iconos_principal.h"

#include <QHash>

QString IconoClaveBarra(const QString& clave)
{
    static const QHash<QString, QString> kIconos = {
        {QStringLiteral("Contraseña"), QStringLiteral("dialog-password")},
        {QStringLiteral("Imprimir"), QStringLiteral("document-print")},
        {QStringLiteral("Abrir"), QStringLiteral("document-open")},
        {QStringLiteral("Accesos"), QStringLiteral("user-identity")},
        {QStringLiteral("Respaldo"), QStringLiteral("backup")},
        {QStringLiteral("Notas"), QStringLiteral("view-pim-notes")},
        {QStringLiteral("Informes"), QStringLiteral("office-chart-pie")},
        {QStringLiteral("Calculadora"), QStringLiteral("accessories-calculator")},
        {QStringLiteral("Internet"), QStringLiteral("internet-web-browser")},
        {QStringLiteral("Ayuda"), QStringLiteral("help-contents")},
        {QStringLiteral("Orden"), QStringLiteral("view-task")},
        {QStringLiteral("Nuevo"), QStringLiteral("document-new")},
        {QStringLiteral("Modificar"), QStringLiteral("document-edit")},
        {QStringLiteral("Eliminar"), QStringLiteral("edit-delete")},
        {QStringLiteral("Salir"), QStringLiteral("application-exit")},
    };
    return kIconos.value(clave);
}

QString IconoBotonLateral(const QString& boton)
{
    static const QHash<QString, QString> kIconos = {
        // Field notebook.
        {QStringLiteral("BotonLabores"), QStringLiteral("tools")},
        {QStringLiteral("BotonTratamientos"), QStringLiteral("fill-color")},
        {QStringLiteral("BotonAnalisis"), QStringLiteral("applications-science")},
        {QStringLiteral("BotonAbonado"), QStringLiteral("color-fill")},
        {QStringLiteral("BotonRiego"), QStringLiteral("weather-showers")},
        {QStringLiteral("BotonCosecha"), QStringLiteral("wallet-open")},
        {QStringLiteral("BotonRevision"), QStringLiteral("configure")},
        {QStringLiteral("BotonPartes"), QStringLiteral("view-pim-tasks")},
        // Holding.
        {QStringLiteral("BotonExplotaciones"), QStringLiteral("go-home")},
        {QStringLiteral("BotonParcelas"), QStringLiteral("map-flat")},
        {QStringLiteral("BotonGruposParcelas"), QStringLiteral("games-config-tiles")},
        {QStringLiteral("BotonDecreto"), QStringLiteral("user-group-properties")},
        {QStringLiteral("BotonMaquinaria"), QStringLiteral("run-build")},
        {QStringLiteral("BotonPersonal"), QStringLiteral("system-users")},
        {QStringLiteral("BotonAlmacen"), QStringLiteral("package")},
        // Masters.
        {QStringLiteral("BotonCategorias"), QStringLiteral("tag")},
        {QStringLiteral("BotonSubcategorias"), QStringLiteral("tag-new")},
        {QStringLiteral("BotonDestinatarios"), QStringLiteral("im-user")},
        {QStringLiteral("BotonFitosanitarios"), QStringLiteral("dialog-warning")},
        {QStringLiteral("BotonFertilizantes"), QStringLiteral("view-financial-account")},
        {QStringLiteral("BotonCultivos1"), QStringLiteral("view-list-tree")},
    };
    return kIconos.value(boton);
}

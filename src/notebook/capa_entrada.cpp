#include "notebook/capa_entrada.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QLabel* TituloEntrada(QWidget* ventana, const QString& texto)
{
    auto* titulo = new QLabel(texto, ventana);
    QFont grande = titulo->font();
    grande.setBold(true);
    titulo->setFont(grande);
    return titulo;
}

QHBoxLayout* CabeceraEntrada(QLabel* titulo, std::initializer_list<QWidget*> derecha)
{
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(titulo);
    cabecera->addStretch(1);
    for (QWidget* w : derecha)
        cabecera->addWidget(w);
    return cabecera;
}

QHBoxLayout* LineaEntrada(std::initializer_list<QWidget*> controles)
{
    auto* linea = new QHBoxLayout;
    for (QWidget* w : controles)
        linea->addWidget(w);
    linea->addStretch(1);
    return linea;
}

QHBoxLayout* BotonesEntrada(std::initializer_list<QWidget*> izquierda, QPushButton* aceptar, QPushButton* cancelar)
{
    auto* botones = new QHBoxLayout;
    for (QWidget* w : izquierda)
        botones->addWidget(w);
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    return botones;
}

void ApilaEntrada(QWidget* ventana, std::initializer_list<QLayout*> partes)
{
    auto* todo = new QVBoxLayout(ventana);
    for (QLayout* parte : partes)
        todo->addLayout(parte);
}

void FilasEntrada::Fila(QWidget* etiqueta, QWidget* control, QWidget* boton, QWidget* otro)
{
    capa_->addWidget(etiqueta, f_, 0);
    capa_->addWidget(control, f_, 1);
    if (boton)
        capa_->addWidget(boton, f_, 2);
    if (otro)
        capa_->addWidget(otro, f_, 3);
    ++f_;
}

void FilasEntrada::Linea(QLayout* linea, int columnas)
{
    capa_->addLayout(linea, f_++, 0, 1, columnas);
}

void FilasEntrada::Fila(QWidget* etiqueta, QLayout* linea, int columnas)
{
    capa_->addWidget(etiqueta, f_, 0);
    capa_->addLayout(linea, f_++, 1, 1, columnas);
}

#include "notebook/capa_entrada.h"

#include <QGridLayout>
#include <QVBoxLayout>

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

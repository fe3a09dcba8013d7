#pragma once
// The 15 fields of a recipient in the order the list's columns 1 to 15 show
// them.

#include "core/ficheros/destinatarios_productos.h"

#include <array>

inline constexpr std::array<QString Destinatario::*, 15> kCamposDestinatario{
    &Destinatario::NombreDestinatario,         &Destinatario::CifDestinatario,
    &Destinatario::AdministradorDestinatario,  &Destinatario::IdentificacionDestinatario,
    &Destinatario::TipoCarnetDestinatario,     &Destinatario::DireccionDestinatario,
    &Destinatario::CodigoPostalDestinatario,   &Destinatario::PoblacionDestinatario,
    &Destinatario::ProvinciaDestinatario,      &Destinatario::Tlf1Destinatario,
    &Destinatario::Tlf2Destinatario,           &Destinatario::CorreoDestinatario,
    &Destinatario::WebDestinatario,            &Destinatario::GrupoDestinatario,
    &Destinatario::ObservacionesDestinatario,
};

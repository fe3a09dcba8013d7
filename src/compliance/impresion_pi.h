#pragma once
// The printed lists of the integrated-production hub: the phenological
// stages, the agents, the whole crop → agent → product tree and the pest
// counts, each record a block of labelled fields. Each shows the print
// dialog first and prints nothing when it is cancelled; the stages, agents
// and pest counts print the selected record alone when there is one, and
// the selection is 0 afterwards.

class QWidget;
struct Modelo;

void ImprimeFenologiasPI(QWidget* padre, Modelo& m);
void ImprimePlagasPI(QWidget* padre, Modelo& m);
// Every product of the tree, numbered from 1 over the whole printout,
// whatever the list's combo boxes show.
void ImprimeProductosPI(QWidget* padre, Modelo& m);
void ImprimeJustificacionesPI(QWidget* padre, Modelo& m);

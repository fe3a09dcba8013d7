// The texts of the help topics, as the help window shows them. They are the
// program's own wording, spelling slips included, and are never edited here.

#include "ventanas/form_sugerencia.h"

namespace {

const char* const kTextos[] = {
    // 1
        " Se crean nombres de grupos de destinatarios para facilitar la tarea a la hora de buscar "
        "un destinatario, de tal forma que tales grupos actuarán como un filtro para localizar "
        "fácilmente a un determinado destinatario. Nombre de grupos puede ser Asesores, "
        "aplicadores de fitosanitarios, personas responsables de formar órdenes de tratamiento, "
        "Cooperativas, Almacenistas, Laboratorios, Entidades financieras, etc., es decir conjunto "
        "de personas o entidades de características similares. Para eliminar o modificar un nombre "
        "de grupo, seleccionar la línea correspondiente.",
    // 2
        " El primer paso para empezar a introducir datos en el programa es crear el nombre de la "
        "campaña o del ejercicio. Este dato se refiere a la duración de un cultivo si es anual o "
        "menos y normalmente de un año para cultivos plurianuales. Conviene indicar un nombre que "
        "sea representativo, indicando el año al que se refiere el ejercicio a ser posible.",
    // 3
        " Las categorías se crean para facilitar el uso del programa. Cuando se manejan muchos "
        "datos conviene categorizarlos para facilitar la localización de las subcategorías. Se "
        "indicará un nombre de categoría, por ejemplo Abonos o Abonos nitrogenados, Productos "
        "fitosanitarios o Productos fitosanitarios para tomate o Insecticidas, Venta de frutos o "
        "Venta de tomates, etc.",
    // 4
        " Las subcategorías se crean para ser posteriormente utilizados para los gastos e ingresos "
        "de la explotación. Cualquier artículo comercial que se compra y utilize en la explotación "
        "es una sugcategoría así como otros conceptos como salarios, horas de maquinaria, "
        "electricidad, IBI, seguros, etc. Cada subcategoría debe estar asociada con la categoría "
        "correspondeinte que se debe haber creado con anterioridad. Se indicará asimismo si la "
        "subcategoría es un gasto o ingreso y la unidad ",
    // 5
        " Destinatarios son cualquier persona o entidad que de alguna manera se relaciona con la "
        "explotación. Puede ser un laboratorio determinado, una cooperativa, una Atria, un "
        "almacenista, un asesor, una persona que firma una orden, el propio dueño de la "
        "explotación, una empresa de servicios, etc.",
    // 6
        " Una explotación es el conjunto de parcelas de cultivo que se manejan de forma conjunta "
        "de forma que interese llevar una misma contabilidad.",
    // 7
        " El sentido de dar de alta los cultivos existentes es para facilitar en alguna manera la "
        "entrada de datos al programa y en última instancia para llevar un registro o histórico de "
        "operaciones realizadas por cultivo. No se trata de separar los cultivos por parcelas, "
        "para ello se ha pensado en el registro específico de parcelas SigPac; en este caso se "
        "dará de alta cada cultivo de la explotación indicando la superficie total del mismo en "
        "m2. A cada cultivo se le asignará un código.",
    // 8
        " En parcelas se dará de alta cada una de las zonas de cultivo en que se divide la "
        "explotación. Cada zona de cultivo se distinguirá por un nombre, pudiendo suceder que dos "
        "zonas de cultivo distintas pueda pertenecer a la misma parcela catastral y recinto. "
        "Posteriormente en el apartado de Fincas se podrán realizar agrupaciones de parcelas o "
        "cultivos. Por tanto es fundamental para el correcto manejo del programa asignar un nombre "
        "identificarivo a cada zona de cultivo. En el apartado -Caudal de riego- se indicará el "
        "caudal en litros por metro cuadrado y hora de la parcela que dependerá del numero de "
        "goteros y caudal del gotero si es riego localizado; este dato es necesario si se quiere "
        "llevar una programación de riegos.",
    // 9
        " Se crearán grupos de parcelas que recibirán un mismo tratamiento. Un grupo de parcelas o "
        "Fincas puede ser una sola parcela dada de alta primeramente en el apartado de parcelas o "
        "varias parcelas. Cada grupo de parcelas se identifica por un nombre y un código.",
    // 10
        " En este apartado se van introduciendo conforme sea necesario los productos "
        "fitosanitarios recomendados según plagas y cultivo. La función no es otra que la de tener "
        "organizado y a mano los productos que se van a utilizar en los tratamientos. Primero se "
        "entra el cultivo, seguidamente se elige una plaga o enfermedad y pulsando el botón + se "
        "agrega a la lista; en la lista aparecerán por tanto las plagas y enfermedades que hayamos "
        "seleccionado según cultivo. A continuación seleccionando una plaga/enfermedad de la lista "
        "elegimos los productos recomendados para esa plaga/enfermedad; se agrega igualmente en la "
        "lista inferior de color naranja y en esta lista aparecerán los productos que hayamos "
        "seleccionado según plaga/enfermedad y cultivo.",
    // 11: two blanks stand before "a la lista", as the program always showed it.
        " Justificar el tratamiento requiere conocer la fauna útil y perjudicial del cultivo. Este "
        "recuento se realiza normalmente mediante trampas colocadas en zonas del cultivo o bien "
        "mediante observación directa con lupas. En la presente pantalla se trata de justificar "
        "los tratamientos entrando las observaciones que se han contabilizado en los cultivos. Se "
        "ha diferenciado la fauna perjudicial y la fauna útil. Primeramente se entra la fecha de "
        "observación, la finca o el grupo de parcelas para lo que se pretende realizar el "
        "tratamiento, el cultivo que se puede dejar en blanco pues la finca ya incluye los "
        "cultivos, el estado fenológico de la planta si se considera necesario y se elige un "
        "insecto perjudicial, introduciendo bien número de huevos, larvas o adultos que se han "
        "observado como la media entre el número de plantas contadas y se agrega  a la lista color "
        "naranja, e igualmente se procede con la fauna útil. En el apartado justificación del "
        "tratamiento se puede escribir que es necesario el tratamiento porque los insectos "
        "perjudiciales superan unos límites preestablecidos, indicando como y donde se ha "
        "realizado el contéo.",
    // 12
        "Se rellenarán los datos expuestos para emitir una orden de tratamiento. Previamente se "
        "podrá haber rellenado otros datos referentes a la justificación del tratamiento, los "
        "productos recomendados según plaga y cultivo y entrada de plagas y enfermedades al "
        "programa.Los datos a entrar son la fecha de la orden, la finca donde se va a realizar el "
        "tratamiento, el cultivo, el nombre del asesor que emite la orden, la persona que firma la "
        "orden, la persona que va a aplicar el tratamiento, la plaga o enfermedad a tratar, la "
        "justificación del tratamiento, los productos utilizados, etc. Los productos se pueden "
        "filtrar por plaga/enfermedad y cultivo si previamente se ha introducido en el apartado "
        "correspondiente sobre -Productos recomendados-. Se pueden elegir hasta 3 productos "
        "distintos a utilizar en mezcla.",
    // 13
        "Es preferible entrar al programa distintos estados fenológicos de los cultivos que "
        "ayudará a indicar en que estado fenológico de la planta se ha realizado un determinado "
        "tratamiento. Los datos que aquí se entran como en otras partes del programa servirán para "
        "distintas explotaciones y ejercicios. Asignar un nombre al estado fenológico como puede "
        "ser -Floración-, -Fruto de pequeño tamaño-, -Cuajado de la flor-, etc. Se indicará el "
        "cultivo.",
    // 14
        "En esta pantalla se introducen los cultivos que existen en la explotación o que se van "
        "creando (como ocurre en los cultivos hortícolas) en la campaña actual. De esta manera se "
        "podrá obtener un listado de operaciones realizadas por cultivo al acceder al menú "
        "-Listado del historial-. Si se trata de cultivos leñosos y existe ya una campaña anterior "
        "se pueden introducir todos los cultivos a la vez copiando de la campaña anterior, al "
        "hacer clic en el botón -Copiar todos los cultivos-. Para introducir un cultivo nuevo, "
        "pinchar en la lista para seleccionar uno (si no existe, se crea un nuevo cultivo), a "
        "continuación se introduce la fecha, la duración prevista en meses, la superficie que "
        "ocupa y se eligen las parcelas (del listado de parcelas existente) donde se ha implantado "
        "el cultivo. Para introducir las parcelas, seleccionamos una del listado y se hace clic en "
        "el botón + y así se van agregando todas a la lista una a una. Una vez todo relleno se "
        "hace clic en el botón -Agregar nuevo cultivo-. Si se selecciona un cultivo de la lista "
        "también se puede editar y eliminar.",
    // 15
        "Aqui se introducen las cuentas bancarias y de efectivo con las cuales se relaciona la "
        "explotación. Para introducir una cuenta nueva se pone el nombre de la cuenta en la "
        "casilla -Nombre-, se introduce el saldo inicial y un comentario si corresponde; a "
        "continuación se hace clic en el botón -Agregar nuevo nombre de cuenta-. También se puede "
        "editar y eliminar una cuenta si se selecciona de la lista y a continuación se hace clic "
        "en el botón correspondiente. Una cuenta puede permanecer oculta si se activa la casilla "
        "-Ocultar cuenta-.",
    // 16
        "Rellene solo lo necesario: Fecha, parcela o finca donde se destina la semilla, cultivo a "
        "que dará lugar, cantidad de semilla y producto fitosanitario utilizado.",
    // 17
        "Rellene solo lo necesario: Fecha, producto vegetal tratado, problemática fitosanitaria, "
        "cantidad de producto vegetal tratado (Tn), producto fitosanitario utilizado y cantidad en "
        "Kg./lt.",
    // 18
        "Rellene solo lo necesario: Fecha, local tratado (tipo y dirección), problemática "
        "fitosanitaria, volumen tratado en m3, producto fitosanitario utilizado y cantidad en "
        "Kg./lt.",
    // 19
        "Rellene solo lo necesario: Fecha, Vehículo tratado (tipo, modelo y matrícula), "
        "problemática fitosanitaria, volumen tratado en m3, producto fitosanitario utilizado y "
        "cantidad en Kg./lt.",
    // 20
        "La programación de abonado se realiza semanal y por parcelas o fincas seleccionadas. Para "
        "calcular el abono correspondiente a una semana y parcela hacer clic con el ratón en la "
        "columna (Calcular mezcla). Cuando la programación se ha realizado hacer clic en la "
        "casilla de la columna (Terminado). Para pasar los datos al cuaderno de campo sobre "
        "fertilización hacer clic en el botón (Añadir abonado terminado al cuaderno de "
        "operaciones), donde previamente la casilla de terminado se debe haber marcado.",
    // 21
        "Sugerencia: Si un gasto o ingreso repercute en mas de un cultivo o a mas de una parcela y "
        "no es un gasto fijo de la explotación sería recomendable dividir el gasto/ingreso en "
        "tantas partes como parcelas que repercute o cultivos en que repercute. Por ejemplo un "
        "producto como un abono puede ser utilizado para varios cultivos; este producto se podría "
        "fraccionar para cada cultivo en la parte que le corresponda, lo mismo se podría decir "
        "para las parcelas o finca.",
    // 22
        "El caudal unitario en litros/m2 y hora será introducido en parcelas y dependerá del tipo "
        "de riego. El consumo en m3 se calcula para la parcela o finca introducida. El coste fijo "
        "como puede ser cuota de comunidad, amortización de equipos, Alquiler de equipos, tarifa "
        "fija, etc. será calculado por ejemplo si se conoce el dato mensual dividido por los m3 de "
        "agua consumida en la explotación para todos los cultivos y mes. El consumo unitario x "
        "precio se refiere al gasto de energía consumida como puede ser energía eléctrica "
        "(kilivatios/hora) o kilos de gasoil/hora multiplicado por el precio del kilovatio o por "
        "el precio del kilo de gasoil. En otros gastos del riego se pueden introducir gastos en "
        "otros conceptos como mano de obra, etc. siendo una cantidad en unidades monetarias "
        "aplicado a la totalidad del riego.",
    // 23
        "Existen métodos de cálculo que permiten conocer el coste que representa disponer en la "
        "explotación de una máquina o apero. El coste está en función de distintas variables y "
        "como resultado sería la suma de distintos conceptos como la amortización, el interés, el "
        "alojamiento, las reparaciones y mantenimiento y el gasto de combustible. Existen "
        "aplicaciones en forma de hoja de cálculo y online que calcula en coste horario de la "
        "máquina, por lo que a continuación se incluyen los enlaces que permiten o bien descargar "
        "la hoja de cálculo de"
        // The rest introduces the three links shown under the text.
        " costes de maquinaria que publica el Ministerio de Agricultura, Pesca y "
        "Alimentación, o bien consultar la página del Ministerio sobre los medios de "
        "producción agrícolas y la aplicación online de la Universidad de La Rioja, que "
        "calculan el coste horario de las máquinas.",
    // 24
        "Rellenar los datos que se piden. Se pueden mezclar hasta 6 productos por tratamiento. Si "
        "un tratamiento se realiza para varios cultivos distintos, crear y seleccionar una finca o "
        "grupo de parcelas que contenga todos los cultivos o bien dividir el tratamiento en los "
        "distintos cultivos entrando cada uno por separado. Si un producto es un abono foliar debe "
        "marcar la casilla situada a la izquierda del producto. La entrada del coste de mano de "
        "obra y maquinaria se puede dejar en blanco y introducirlo en el apartado de partes de "
        "trabajo.",
    // 25
        "En esta pantalla se pueden desglosar las amortizaciones de los bienes y equipos de la "
        "explotación. Se utiliza una amortización lineal donde se tiene en cuenta el valor de la "
        "amortización actualizado del bien, descontado el valor residual, si es el caso, dividido "
        "por el número de años a amortizar o vida útil. Se entrará la fecha de inicio donde se "
        "empezará a contabilizar la amortización. Una determinada amortización puede ser atribuida "
        "a un cultivo y finca o a toda la explotación. Los resultados se verán en el apartado "
        "-Gastos totales por cultivos- del menú Utilidades. En maquinaria hay que tener en cuenta "
        "si ya se ha contabilizado la amortización en el costo horario.",
};

} // namespace

QString TextoAyuda(int tema)
{
    constexpr int kTemas = int(sizeof kTextos / sizeof kTextos[0]);
    static_assert(kTemas == 25, "one text per help topic");
    if (tema < 1 || tema > kTemas)
        return {};
    return QString::fromUtf8(kTextos[tema - 1]);
}

"""Widths at which the programme reads the list files of the data folder.

The list readers keep the first N characters of each line (the rest is lost without a word), so a line longer than
its file's width is shown cut. Both generators check every file they write against this table, in every language
folder: a text must be made to fit, never left to the reader to cut."""

# file name (without folder) -> characters the programme keeps of each line
ANCHOS = {
    'cuestion': 50,                 # ESO questionnaire: weight, answer type and the question
    'cuesgm': 75,                   # grado medio questionnaire
    'itinerar': 54,                 # areas, modalities and advice of the itineraries
    'cualidad': 60, 'interes': 60,  # items of the qualities and interests tests
    'fp': 60, 'fp2': 60, 'fpba': 60,
    'asignafp': 60, 'asignagm': 60, 'asignaba': 60, 'asignaot': 60,
    'certifica': 60, 'certificah': 90,
    'carreran': 60, 'carreranb': 60,
    'otros': 55, 'reqfp': 55, 'comunida': 55,
    'lu1': 60, 'lu2': 60, 'lu3': 60, 'lu4': 60,
    'activida': 60, 'familias': 60,
    'artesplas': 90, 'musica': 90, 'danza': 90, 'dramatico': 90,
    'fracortas': 70,                # two codes, then the phrase in characters 11..70
}


def lineas_largas(salida):
    """(path, line number, length, width) of every line of a listed file that is longer than its width.
    salida: path inside the data folder -> bytes of a Latin-1 CR LF file."""
    largas = []
    for ruta, datos in sorted(salida.items()):
        ancho = ANCHOS.get(ruta.rsplit('/', 1)[-1])
        if ancho is None:
            continue
        for n, linea in enumerate(datos.split(b'\r\n'), 1):
            if len(linea) > ancho:
                largas.append((ruta, n, len(linea), ancho))
    return largas


def mensajes(salida):
    return ['%s line %d: %d characters, the programme keeps %d' % l for l in lineas_largas(salida)]

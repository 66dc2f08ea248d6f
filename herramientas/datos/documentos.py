"""Documents of the "pdf" folder: one weighting document per public university ("pdf/<name>.pdf") and the seven
documents of "pdf/est/"."""

import os

from comun2 import falla
from generar import FASES_QUE_PONDERAN
import pdf

# The six documents written from text sources, and the sports-centres document built from the data.
DOCUMENTOS_TEXTO = ('Precios_Grado_Master', 'NotaMedia', 'Movilidad_2015', 'Tasa_Rendimiento', 'Becas',
                    'insercionLaboral')
DOCUMENTO_DEPORTES = 'DeportesCentros'

# Figures of the university statistics charts (success and employment), as the charts write them in their boxes
# and labels; the two statistics documents must give the same figures.
CIFRAS_GRAFICOS = {
    'Tasa_Rendimiento': ('79,3', '67,2', '76,5', '83,4', '72,2', '77,2', '76,0', '85,8'),
    'insercionLaboral': ('63,8', '67,2', '48,8', '71,4', '63,7', '64,4', '43,4', '46,3', '34,3', '25,9', '19,4',
                         '26,8'),
}

# Subjects of each branch's list (lines of "materiasp"): they weigh 0.1 for every degree of the branch.
MATERIAS_RAMA = {1: (), 2: (3, 21, 11, 19), 3: (9, 20, 12, 18), 4: (19, 21, 11, 7, 9), 5: (3, 21, 19, 11)}
RAMAS = {1: 'Artes y Humanidades', 2: 'Ciencias', 3: 'Ciencias Sociales y Jurídicas',
         4: 'Ingeniería y Arquitectura', 5: 'Ciencias de la Salud'}


def nombre_fichero(nombre):
    """A university's document name: its name with "/" (not allowed in a file name) written as "-"."""
    return nombre.replace('/', '-').strip() + '.pdf'


def comprobar_cifras(nombre, texto):
    for cifra in CIFRAS_GRAFICOS.get(nombre, ()):
        if cifra not in texto:
            falla('pdf/est/%s.pdf: the chart figure %s is missing', nombre, cifra)


def construir(ctx, salida):
    import generar
    carpeta = os.path.join(ctx.fuentes, 'documentos')
    for nombre in DOCUMENTOS_TEXTO:
        ruta = os.path.join(carpeta, nombre + '.txt')
        if not os.path.exists(ruta):
            falla('documentos/%s.txt is missing', nombre)
        with open(ruta, encoding='utf-8') as f:
            texto = f.read()
        comprobar_cifras(nombre, texto)
        try:
            doc = pdf.desde_texto(texto)
        except (ValueError, UnicodeEncodeError) as e:
            falla('documentos/%s.txt: %s', nombre, e)
        salida['pdf/est/%s.pdf' % nombre] = doc.bytes()
    extra = set(os.listdir(carpeta)) - {n + '.txt' for n in DOCUMENTOS_TEXTO}
    if extra:
        falla('documentos/: unknown sources %s', ', '.join(sorted(extra)))

    universidades = generar.leer_tabla('universidades.tab')
    tipos = {f[0]: f[1] for f in ctx.tabla('universidades_publicas.tsv', 2)}
    claves = [u['clave'] for u in universidades]
    if set(tipos) != set(claves):
        falla('universidades_publicas.tsv: classify exactly the universities of universidades.tab '
              '(missing: %s; unknown: %s)', ', '.join(sorted(set(claves) - set(tipos))),
              ', '.join(sorted(set(tipos) - set(claves))))
    for k, t in tipos.items():
        if t not in ('publica', 'privada', 'campus', 'posgrado'):
            falla('universidades_publicas.tsv: %s: unknown kind %r', k, t)
    grados = generar.leer_tabla('grados.tab')
    materias = generar.leer_tabla('materias.tab')
    numero_materia = {m['clave']: n for n, m in enumerate(materias, 1)}
    oferta = {}
    for f in generar.leer_tabla('oferta_grados.tab'):
        for item in f['oferta'].split():
            oferta.setdefault(item.split('/')[0], []).append(f['grado'])
    por_clave = {g['clave']: g for g in grados}
    nombres = set()
    for u in universidades:
        if tipos[u['clave']] != 'publica':
            continue
        ofrecidos = sorted(oferta.get(u['clave'], []), key=lambda g: por_clave[g]['es'])
        if not ofrecidos:
            falla('public university %s offers no degree: classify it as "posgrado"', u['clave'])
        fichero = nombre_fichero(u['nombre'])
        if fichero in nombres:
            falla('two universities give the document name %r', fichero)
        nombres.add(fichero)
        try:
            doc = documento_ponderacion(u['nombre'], [por_clave[g] for g in ofrecidos], materias, numero_materia)
        except ValueError as e:
            falla('pdf/%s: %s', fichero, e)
        salida['pdf/' + fichero] = doc.bytes()

    try:
        salida['pdf/est/%s.pdf' % DOCUMENTO_DEPORTES] = documento_deportes(ctx, generar).bytes()
    except ValueError as e:
        falla('pdf/est/%s.pdf: %s', DOCUMENTO_DEPORTES, e)


def ponderaciones(grado, materias, numero_materia):
    """(subjects weighing 0.2, subjects weighing 0.1) of a degree: its recommended subjects, then the other
    subjects of its branch's list."""
    recomendadas = []
    for m in grado['mat'].split():
        if m == '50':
            continue
        if m not in numero_materia:
            falla('grados.tab %s: unknown subject %r', grado['clave'], m)
        recomendadas.append(numero_materia[m])
    rama = int(grado['rama'])
    otras = [n for n in MATERIAS_RAMA[rama] if n not in recomendadas]
    for n in recomendadas + otras:
        if materias[n - 1]['fase'] not in FASES_QUE_PONDERAN:
            falla('weighting of %s: %s does not weight in the voluntary phase of the entrance exam',
                  grado['clave'], materias[n - 1]['es'])
    nombre = lambda n: materias[n - 1]['es']
    return [nombre(n) for n in recomendadas], [nombre(n) for n in otras]


def documento_ponderacion(universidad, grados, materias, numero_materia):
    d = pdf.Documento('%s - Ponderaciones 2018/19' % universidad)
    d.titular(universidad)
    d.encabezado('Ponderaciones 2018/19 de las materias de Bachillerato')
    d.parrafo('En la fase voluntaria de la prueba de acceso (EvAU / PAU), la nota de cada materia aprobada se '
              'multiplica por un parámetro de ponderación, 0,1 o 0,2, según el grado que se solicite; las dos '
              'materias que más suben la nota cuentan para la nota de admisión.')
    d.parrafo('Ponderan las materias troncales de opción de 2.º de Bachillerato, la troncal general de modalidad '
              '(Matemáticas II, Matemáticas Aplicadas a las Ciencias Sociales II, Latín II o Fundamentos del Arte '
              'II) y, en las comunidades que la examinan en la fase voluntaria, una lengua extranjera distinta de la '
              'de la fase obligatoria. Las materias comunes de la fase obligatoria (Historia de España, Lengua '
              'Castellana y Literatura II, Primera Lengua Extranjera II y la lengua cooficial) y las materias '
              'específicas no ponderan.')
    filas = [('Grado', '0,2', '0,1')]
    for g in grados:
        dos, uno = ponderaciones(g, materias, numero_materia)
        filas.append((g['es'], ', '.join(dos) or '-', ', '.join(uno) or '-'))
    for g, dos, uno in filas[1:]:
        d.encabezado(g)
        d.tabla([('Ponderación', 'Materias'), ('0,2', dos), ('0,1', uno)], anchos=[12, 86])
    d.parrafo('Esta tabla es orientativa: se ha hecho con las materias recomendadas de cada grado y las materias '
              'de su rama de conocimiento. La tabla oficial de la universidad, publicada cada curso en su página, '
              'es la que cuenta.')
    return d


def documento_deportes(ctx, generar):
    """Centres of sports studies by community: sports teachings, the FP cycles of the physical-activity family
    and the university degrees in physical activity and sport science, from the centres and degree tables."""
    provincias = {p['codigo']: int(p['comunidad']) for p in generar.leer_tabla('provincias.tab')}
    comunidades = {int(f[0]): f[1] for f in ctx.tabla('comunidades.tsv', 5)}
    gm = {f[0]: f[1:] for f in ctx.tabla('gm_titulos.tsv', 7)}
    deportivas = {k for k, f in gm.items() if f[0] == '!'}
    ciclos_gm = {k for k, f in gm.items() if f[0] == '1'}
    ciclos_gs = set()
    familia = None
    for t in generar.leer_tabla('fp_titulos.tab'):
        if t['tipo'] == 'F':
            familia = t['clave']
        elif familia == '1':
            ciclos_gs.add(t['clave'])
    por_com = {}
    for c in generar.leer_tabla('centros.tab'):
        com = provincias[c['provincia']]
        gmk, gsk = set(c['gm'].split()), set(c['gs'].split())
        nombre = '%s (%s)' % (c['centro'], c['localidad'])
        if gmk & deportivas:
            por_com.setdefault(com, {}).setdefault('ed', []).append(nombre)
        if gmk & ciclos_gm or gsk & ciclos_gs:
            por_com.setdefault(com, {}).setdefault('fp', []).append(nombre)
    universidades = {u['clave']: u for u in generar.leer_tabla('universidades.tab')}
    for f in generar.leer_tabla('oferta_grados.tab'):
        if f['grado'] == 'cafd':
            for item in f['oferta'].split():
                u = universidades[item.split('/')[0]]
                por_com.setdefault(int(u['comunidad']), {}).setdefault('uni', []).append(u['nombre'])
    if not any('ed' in v for v in por_com.values()) or not any('uni' in v for v in por_com.values()):
        falla('DeportesCentros: no centre of sports teachings or no university with the sport science degree')
    d = pdf.Documento('Centros de estudios deportivos')
    d.titular('Centros de estudios deportivos por comunidad autónoma')
    d.parrafo('Enseñanzas deportivas de régimen especial (técnico deportivo), ciclos de Formación Profesional '
              'de la familia de Actividades Físicas y Deportivas y grado universitario en Ciencias de la Actividad '
              'Física y del Deporte. Los centros de Formación Profesional son los de la lista de centros del '
              'programa, que es una muestra.')
    for com in sorted(por_com):
        v = por_com[com]
        d.encabezado(comunidades[com])
        filas = [('Estudios', 'Centro')]
        for clave, texto in (('ed', 'Enseñanzas deportivas'), ('fp', 'FP deportiva'),
                             ('uni', 'Grado universitario')):
            for n in sorted(set(v.get(clave, []))):
                filas.append((texto, n))
        d.tabla(filas, anchos=[22, 76])
    return d

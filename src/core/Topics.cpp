// SPDX-License-Identifier: GPL-3.0-or-later
#include "Topics.h"

// The chooser's labels in number order; the numbers do not follow the screen.
const std::array<TopicLabel, TopicCount + 1> TopicLabels = {{
    {u"Adjetivos (1)", u" Adjectives (1) ", 8, 8, 105},  // 0
    {u"Adjetivos (2)", u" Adjectives (2) ", 8, 32, 105},  // 1
    {u"Adjetivos (3)", u" Adjectives (3) ", 8, 56, 105},  // 2
    {u"La casa (exterior)", u" The house (exterior) ", 8, 200, 137},  // 3
    {u"Ropa y...", u" Clothes and more ... ", 632, 8, 73},  // 4
    {u"Profesiones (3)", u" Jobs (3) ", 488, 224, 113},  // 5
    {u"La cocina", u" The kitchen ", 8, 320, 81},  // 6
    {u"El zoo (2)", u" The zoo (2) ", 632, 368, 81},  // 7
    {u"Verduras (2)", u" Vegetables (2) ", 632, 296, 97},  // 8
    {u"Viajar", u" Travel ", 632, 320, 49},  // 9
    {u"El zoo (1)", u" The zoo (1) ", 632, 344, 81},  // 10
    {u"El año", u" Times of year ", 8, 80, 49},  // 11
    {u"El colegio", u" School ", 8, 344, 81},  // 12
    {u"Profesiones (4)", u" Jobs (4) ", 488, 248, 113},  // 13
    {u"El coche", u" Car ", 8, 296, 65},  // 14
    {u"Ropa (1)", u" Clothes (1) ", 488, 320, 65},  // 15
    {u"Profesiones (5)", u" Jobs (5) ", 488, 272, 113},  // 16
    {u"La casa (interior)", u" The house (interior) ", 8, 224, 129},  // 17
    {u"El cuarto de los\nniños", u" The nursery ", 176, 80, 121},  // 18
    {u"La cabeza", u" The head ", 8, 176, 81},  // 19
    {u"Deportes (2)", u" Sport (2) ", 176, 152, 97},  // 20
    {u"Posesiones", u" Possessions ", 488, 128, 81},  // 21
    {u"Direcciones", u" Directions ", 176, 200, 89},  // 22
    {u"Enfermedad", u" Illness ", 176, 224, 89},  // 23
    {u"Música (grupo)", u" Music (band) ", 328, 224, 113},  // 24
    {u"Figuras", u" Shapes ", 176, 272, 65},  // 25
    {u"Ocio (2)", u" Hobbies (2)", 328, 368, 65},  // 26
    {u"La familia", u" The family ", 176, 248, 81},  // 27
    {u"Mascotas", u" Pets ", 328, 80, 81},  // 28
    {u"Lugares", u" Buildings ", 328, 56, 65},  // 29
    {u"La mesa", u" At the table ", 328, 152, 65},  // 30
    {u"Muebles", u" Furniture ", 328, 200, 73},  // 31
    {u"Pájaros", u" Birds ", 488, 104, 65},  // 32
    {u"Colores", u" Colour ", 8, 368, 65},  // 33
    {u"Ropa (2)", u" Clothes (2) ", 488, 344, 73},  // 34
    {u"La granja", u" The farm ", 176, 368, 73},  // 35
    {u"Comida", u" Food ", 176, 8, 65},  // 36
    {u"Los meses", u" The months ", 328, 176, 73},  // 37
    {u"Medios de\ntransporte", u" Transport ", 328, 104, 113},  // 38
    {u"Países", u" Countries ", 488, 80, 49},  // 39
    {u"Posición", u" Positions ", 488, 152, 65},  // 40
    {u"Profesiones (1)", u" Jobs (1) ", 488, 176, 113},  // 41
    {u"Profesiones (2)", u" Jobs (2) ", 488, 200, 113},  // 42
    {u"La casa (utensilios 2)", u"  The house (utensils 2) ", 8, 272, 161},  // 43
    {u"Música (orquesta)", u" Music (orchestra) ", 328, 248, 137},  // 44
    {u"Números 1-9", u" Numbers 1- 9 ", 328, 272, 97},  // 45
    {u"Números 10-18", u" Numbers 10-18 ", 328, 296, 113},  // 46
    {u"Números 20-100", u" Numbers 20-100", 328, 320, 129},  // 47
    {u"Ocio (1)", u" Hobbies (1) ", 328, 344, 65},  // 48
    {u"La casa (utensilios 1)", u"  The house (utensils 1) ", 8, 248, 153},  // 49
    {u"Asignaturas", u" School subjects ", 8, 104, 89},  // 50
    {u"Bebidas", u" Drinks ", 8, 152, 65},  // 51
    {u"Ropa (3)", u" Clothes (3) ", 488, 368, 73},  // 52
    {u"Crías de animales", u" Baby animals ", 176, 32, 129},  // 53
    {u"El cuerpo", u" The body ", 176, 56, 81},  // 54
    {u"El jardín", u" The garden ", 328, 32, 73},  // 55
    {u"El día", u" Times of day ", 176, 176, 57},  // 56
    {u"Herramientas", u" Tools ", 328, 8, 105},  // 57
    {u"Deportes (1)", u" Sport (1) ", 176, 128, 97},  // 58
    {u"Tentempiés", u" Snacks ", 632, 32, 89},  // 59
    {u"El ordenador", u" Computer ", 488, 32, 105},  // 60
    {u"La oficina", u" The Office ", 488, 8, 81},  // 61
    {u"Flores", u" Flowers ", 176, 296, 57},  // 62
    {u"El baño", u" The bathroom ", 8, 128, 57},  // 63
    {u"Recipientes", u" Containers ", 488, 296, 97},  // 64
    {u"El tiempo", u" The weather ", 632, 80, 73},  // 65
    {u"Verduras (1)", u" Vegetables (1) ", 632, 272, 97},  // 66
    {u"Fruta (1)", u" Fruit (1) ", 176, 320, 73},  // 67
    {u"Fruta (2)", u" Fruit (2) ", 176, 344, 73},  // 68
    {u"Tiendas", u" Shops ", 632, 104, 65},  // 69
    {u"Vehículos", u" Vehicles ", 632, 128, 73},  // 70
    {u"Verbos (1)", u" Verbs (1) ", 632, 152, 81},  // 71
    {u"Verbos (2)", u" Verbs (2) ", 632, 176, 81},  // 72
    {u"Verbos (Hogar)", u" Verbs (home) ", 632, 224, 113},  // 73
    {u"Verbos (3)", u" Verbs 3) ", 632, 200, 81},  // 74
    {u"Terror", u" Horror ", 632, 56, 57},  // 75
    {u"Verbos (Jugar)", u" Verbs (play) ", 632, 248, 113},  // 76
    {u"Paisajes", u" The countryside ", 488, 56, 65},  // 77
    {u"Otros", u" Others ", 632, 392, 49},  // 78
}};

// Looks the label up with at(), so any t outside 0 to TopicCount throws std::out_of_range rather
// than reading past the table. That includes the -1 that TopicIndex holds when no topic was
// chosen. 78 gives the "Otros" entry.
QString TopicTitleOf(int t)
{
    // Line breaks that split a caption over two lines in the chooser become spaces. Entry 18, "El
    // cuarto de los\nniños", gives the one-line title "El cuarto de los niños", and entry 38 gives
    // "Medios de transporte".
    return QString::fromUtf16(TopicLabels.at(t).caption).replace('\n', ' ');
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpPages.h"

#include <array>

namespace {

// Each page is written line by line from the top of the text area. The two
// blanks after a full stop and the blanks at the ends of some lines are part
// of the texts.
const std::array<QStringList, HelpPageCount>& pages()
{
    // Built once, on the first call. Each entry's place in the array is its page number, and these
    // must agree with the page numbers in HelpPages.h: 0 general, 8 sound effects, 9 to 11
    // creating files, 12 making a topic, 13 about. The array has HelpPageCount entries, so an
    // extra initialiser would not compile, and a missing one would leave an empty page at the end.
    // Page 9 ends with "Your ..." and page 10 with "Sound files ....", which lead into the first
    // words of the page after them when Next is pressed. The About page's first line is joined at
    // compile time with LORVANTA_VERSION, so that macro must be a string literal.
    static const std::array<QStringList, HelpPageCount> all{{
        // 0: General
        {
            "The first four games - ¡Burro!, Tres en raya, Juego de memoria and",
            "Juego de adivinanzas - are all played with the same sets of words",
            "and pictures. There are 78 sets of words and pictures available and",
            "you can also create your own (see \"Creating files\").",
            "",
            "Two people can play against each other, or one person can play ",
            "against the computer with a choice of three difficulty levels.",
            "",
            "The remaining three games - Millonario, Juego del ahorcado and",
            "Rompecabezas - are for one player only, and involve all of the",
            "topics.  The computer selects the topics and words at random.",
        },
        // 1: ¡Burro!
        {
            "\"¡Burro!\" (Snap)",
            "",
            "Players choose a letter key on the computer keyboard.",
            "",
            "Each player starts with 25 points.  Every time one of the pictures",
            "changes, one point is taken off one of the players' scores and",
            "put into a pot 'A ganar' (to be won).  When the two pictures",
            "match, the first player to press their chosen key wins the points in",
            "the pot.  The winner of the game is the player to take all 50 points.",
            "",
            "Click on 'Options' to change the speed.",
        },
        // 2: Juego de memoria
        {
            "\"Juego de memoria\" (Matching pairs)",
            "",
            "Eighteen boxes conceal nine pairs of pictures.  Players take turns",
            "to view the contents of any two boxes by clicking on them.",
            "",
            "If the boxes contain two matching pictures, that player wins those",
            "boxes and has another go.  The skill is in remembering where the",
            "pictures are.",
            "",
            "When all of the boxes have been won, the player with the most",
            "boxes is the winner.",
        },
        // 3: Tres en raya
        {
            "\"Tres en raya\" (Noughts and Crosses)",
            "",
            "Nine pictures are displayed in three rows of three.  Players take ",
            "turns to choose one of the pictures by clicking on the correct word ",
            "underneath.",
            "",
            "The object of the game is to have three squares in your own colour",
            "across, down or diagonally and, of course, to stop your opponent",
            "doing the same.",
            "",
            "Click on 'Options' to stop the used words disappearing.",
        },
        // 4: Juego de adivinanzas
        {
            "\"Juego de adivinanzas\" (Guessing / memory game)",
            "",
            "The nine pictures are put in a random order by the computer.",
            "Players take turns to guess which picture is next, typing the word",
            "underneath.  One point is given for each correct guess, and that",
            "picture is not used again.  The winner is the player who has the most",
            "points when all of the pictures have been guessed.",
            "",
            "The skill is in remembering the order of the pictures and which ones",
            "have already been guessed.  Click on 'Options' to hide the list of ",
            "words.",
        },
        // 5: Millonario
        {
            "\"Millonario\"",
            "",
            "The computer selects pictures at random from the 78 topics.  With",
            "each picture you are given a choice of four words, all from that",
            "topic.",
            "",
            "Click on the correct word to win the money.  Answer all fifteen",
            "questions correctly and you will win a million euros (only pretend !)",
            "",
            "Unfortunately there is no audience to ask and no friend to phone.",
        },
        // 6: Juego del ahorcado
        {
            "\"Juego del ahorcado\" (Hangman)",
            "",
            "In this version of the traditional Hangman game, the computer",
            "selects words from any of the 78 topics.",
            "",
            "Click on 'Options' to show capital letters or small letters.",
        },
        // 7: Rompecabezas
        {
            "\"Rompecabezas\" (Jigsaw)",
            "",
            "Try to guess what the picture is with as few pieces of the Rompecabezas in",
            "place as possible.",
            "",
            "The computer selects words from any of the 78 topics, or from your",
            "own when you ask for it (see \"Making a topic\").",
        },
        // 8: Sound Effects
        {
            "",
            "Sound Effects",
            "",
            "Bleeps, cheers, etc. can be turned off (and on) by clicking on",
            "\"Sound Effects\" above.",
        },
        // 9: Creating files (first page)
        {
            "Creating your own user files:",
            "",
            "Using Notepad or any other plain text editor, make a text file that",
            "lists your words, one to a line (or separated by commas): at least",
            "nine words and at most 101.  Save it in a folder of its own anywhere",
            "on your computer, with a name ending in \".txt\".  The name you give",
            "this file will be used to call up your pictures and sound files.",
            "",
            "Each time the file is opened, nine of its words are chosen at",
            "random, so a longer list gives different games.",
            "",
            "Your ...",
        },
        // 10: Creating files (second page)
        {
            "Your pictures should be in JPEG format and saved in the same folder",
            "as your text file.  250 X 180 pixels is best; larger photos are made",
            "to fit.",
            "",
            "Name each picture after the text file and the place of its word in",
            "the list, counting from 0: for \"animales.txt\", the picture of the",
            "first word is \"animales0.jpg\", of the second \"animales1.jpg\", and",
            "so on, small letters and all.  Every word needs its picture, or the",
            "games will say \"Picture(s) not found !\".",
            "",
            "Sound files ....",
        },
        // 11: Creating files (third page)
        {
            "Sound files (optional) should be in WAV format and saved in the ",
            "same folder, named in the same way: \"animales0.wav\" for the first",
            "word, \"animales1.wav\" for the second, and so on.  A word without",
            "its sound file is said by the program's own Spanish voice.",
            "",
            "Of course you could also use the existing pictures and sound files,",
            "copied from the program's \"Pictures\" and \"Sounds\" and renamed.",
            "",
            "To play the games using your own files, simply click on \"Otros\" at",
            "the end of the topics list and open the required text file.",
        },
        // 12: Making a topic
        {
            "Making a topic in Lorvanta:",
            "",
            "Open one of the first four games and click on \"Mis temas\" under",
            "\"Otros\" in the list of topics.  \"Nuevo\" starts a topic: give it a",
            "name (letters, digits, - and _) and nine to 101 words with their",
            "articles.  Give each word a picture, from a file or pasted, and a",
            "recording: \"Grabar\" from the microphone, \"Hablar\" in the program's",
            "Spanish voice or a WAV file; without one, the games say the word.",
            "\"Guardar\" keeps it under \"Otros\".  \"Usar mis temas en los juegos",
            "de un jugador\" gives the one-player games your topics too.",
        },
        // 13: About
        {
            "Lorvanta Version " LORVANTA_VERSION,
            "",
            "The Spanish voices are spoken by espeak-ng.",
            "",
            "The Lorvanta project",
            "",  // the line of a postal address, which the project has none of
            "",
            "",
            "© 2026 The Lorvanta project.  Licensed under the GNU GPL 3 or later.",
        },
    }};
    // Returns a reference to the static table; helpPageLines hands out a copy of a single page.
    return all;
}

}  // namespace

// Any page outside 0 to 13 gives an empty list, which HelpTextArea draws as a blank area. For
// example, helpPageLines(14) and helpPageLines(-1) both return {}.
QStringList helpPageLines(int page)
{
    if (page < 0 || page >= HelpPageCount)
        return {};
    // The list is returned by value. QStringList is implicitly shared, so this copies no text
    // until someone changes it.
    return pages()[page];
}

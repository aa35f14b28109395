#pragma once
// Numbers several stations draw (a cash movement's control number, a quotation's number). The highest number
// stored plus one hands two stations one number while the first one's row is not committed (the second cannot
// see it), and drawing again gives the same number. A generator of the database gives each station its own;
// it is kept from falling behind the rows the table holds (rows written before it existed, or by a program
// that still numbers as highest + 1), and an insert refused on its key draws again.
#include <QString>
#include <QVariantList>
#include <exception>
#include <functional>

class TdmGlobal;

struct SequenciaNumeros {
    QString gerador;           // the database generator of the sequence
    QString maior;             // a select answering the highest number stored that the sequence counts (or null)
    QVariantList parametros;   // the select's values, in order
    qint64 limite = 0;         // above 0: numbers stay below it (rows at or above it are another sequence's)
};

// The sequence as its owner declares it: its statements join the test that prepares every statement of the
// module on a new database (core/uInstrucoes.h) under `origem`.
SequenciaNumeros SequenciaRegistrada(const QString& origem, SequenciaNumeros s);
// The draw of one number of the generator ("select gen_id(G, passo) from RDB$DATABASE").
QString SqlGerador(const QString& gerador, qint64 passo = 1);

// The next number of the sequence, read on the main transaction (inside a unit, the unit's): never one another
// draw of any station has given, never at or below the highest stored.
qint64 ProximoNumero(TdmGlobal& dm, const SequenciaNumeros& s);

// A number of a text scheme ("PED00000000000000042", "B0041", "01-00000000000000009") with its last run of
// digits one higher, its width kept ("B0042"); "" when it has no digits or the run would grow ("B9999").
QString NumeroSeguinte(const QString& numero);

// An insert or post refused because its key is taken (primary or unique key).
bool ChaveJaUsada(const std::exception& e);

// Runs `inserir` with the number `proximo` draws, and with a fresh one each time the insert is refused on its key,
// at most `tentativas` times; answers the number stored. Any other failure, or the last refusal, reaches the caller.
constexpr int tentativasNumeracao = 20;
qint64 InsereNumerado(const std::function<qint64()>& proximo, const std::function<void(qint64 numero)>& inserir,
                      int tentativas = tentativasNumeracao);
qint64 InsereNumerado(TdmGlobal& dm, const SequenciaNumeros& s, const std::function<void(qint64 numero)>& inserir,
                      int tentativas = tentativasNumeracao);
// Runs `inserir` with the highest number `maximo` answers plus one (read on the main transaction, its values bound
// in order); when the key is refused because another station took that number meanwhile (committed, or not and so
// unseen by the read), with the number after the refused one, or after the highest read again, whichever is
// higher. Answers the number stored.
qint64 InsereAposMaior(TdmGlobal& dm, const QString& maximo, const QVariantList& valores,
                       const std::function<void(qint64 numero)>& inserir, int tentativas = tentativasNumeracao);

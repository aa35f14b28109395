#pragma once
// The catalogue of the company record's parameters (every column of EA): what each one is, how its stored
// value is shown and how a text chosen or typed in the editor is stored. Other subsystems read a field's
// caption, label and the texts of its codes here; codes are compared exactly and case-sensitively.
#include <QString>
#include <QStringList>
#include <span>

namespace db { class DataSet; class Field; }

namespace empresa {

enum class TipoParametro { Texto, Inteiro, Pequeno, Real, Data, Blob };
// Option: a table of codes and texts; SimNao: "S"/"N" through the shared SIMNAO texts; Valor: free entry;
// Senha: free entry kept as a one-way hash.
enum class EspecieParametro { Opcao, SimNao, Valor, Senha };
// What an option shows for a value outside its table: nothing, a text of its own, or the value itself.
enum class OutroValor { Vazio, Texto, ComoGuardado };
// How a chosen text becomes the stored value.
enum class RegraGuarda { Padrao, Frete, ModoProcura, Recupera, PrimeiroCaracter, ValorUnitario, NumeroAntesHifen, Senha };
// How a null reads before the codes are compared: as an empty text, as 0, or as an empty text shown at once.
enum class LeituraNulo { Texto, Zero, Vazio };

struct TextoOpcao {
    const char* codigo;
    const char* texto;        // shown for the code
    const char* oferecido;    // nullptr: offered as `texto`; "": shown but not offered; else offered under this text
};

struct CampoParametro {
    const char* campo;
    TipoParametro tipo;
    int tamanho;              // characters of a text column
    const char* padrao;       // the column's default as SQL ("'N'", "0"); nullptr = none
    EspecieParametro especie;
    const char* legenda;      // caption in the editor; nullptr for the fields the editor does not show
    const char* rotulo;       // label (grid title, the change-reason question); nullptr = the column name
    const char* aba;          // editor tab; nullptr = not shown
    std::span<const TextoOpcao> textos;
    OutroValor outro;
    const char* textoOutro;   // with OutroValor::Texto
    const char* textoVazio;   // the text of an empty value when it differs from textoOutro
    const char* formato;      // display format
    const char* mascara;      // edit mask
    RegraGuarda guarda;
    LeituraNulo nulo;
    bool obrigatorio;

    QString Nome() const { return QString::fromLatin1(campo); }
    QString Legenda() const { return QString::fromUtf8(legenda); }
    // The label, or the column name when the field has none.
    QString Rotulo() const { return rotulo ? QString::fromUtf8(rotulo) : Nome(); }
    // The SQL type of the column ("VARCHAR(1)", "INTEGER", "DOUBLE PRECISION", ...).
    QString TipoSQL() const;
};

// The 521 fields in catalogue order.
std::span<const CampoParametro> CatalogoParametros();
// The row of a column (case-insensitive); nullptr when EA has no such parameter.
const CampoParametro* CampoParametroPorNome(const QString& campo);

// The caption in the editor ("" when not shown) and the label (the column name when it has none).
QString LegendaParametro(const QString& campo);
QString RotuloParametro(const QString& campo);
// The field as a question names it: its label, else its caption in the editor, else the column name.
QString NomeParametroNaPergunta(const QString& campo);
// The text shown for a stored value, by the display rule (`nulo`: the field holds null).
QString TextoParametro(const CampoParametro& c, const QString& valor, bool nulo = false);
QString TextoParametro(const QString& campo, const QString& valor);
// The texts the editor offers, in its order ("Sim", "Não" for yes/no fields; empty for value fields).
QStringList TextosOferecidos(const CampoParametro& c);
QStringList TextosOferecidos(const QString& campo);
// The codes those texts store, in the same order ("S", "N" for yes/no fields).
QStringList CodigosOferecidos(const QString& campo);
bool CampoSenha(const QString& campo);
// Password fields and SMSPWD: never shown, logged, exported or imported.
bool CampoSigiloso(const QString& campo);

// The display text of a field of the company record by its catalogue row.
QString TextoCampo(const CampoParametro& c, const db::Field& f);
// Stores a chosen or typed text by the field's store rule.
void GuardaTexto(const CampoParametro& c, db::Field& f, const QString& texto);
// Binds the get-text and set-text handlers of every catalogue field the dataset has (each opening makes
// new field objects).
void LigarTextosParametros(db::DataSet& ds);

// The editor's tabs: caption, container, fields shown as lists, fields shown as edit boxes, label-only rows.
struct AbaParametros {
    const char* aba;
    const char* container;
    std::span<const char* const> listas;
    std::span<const char* const> edicoes;
    std::span<const char* const> rotulos;
    int linhas;               // rows of the layout table
};
std::span<const AbaParametros> AbasParametros();

} // namespace empresa

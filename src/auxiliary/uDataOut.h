#pragma once
// The auxiliary module's plain routines: the data module's creation, the window dispatcher, the serial-number
// and lot routines, and the table of entries that answers the sibling package Mor3Out70 with them.
#include "core/uJanelasModulo.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

namespace db {
class DataSet;
class Query;
}

// ---------------------------------------------------------------- the data module
// Creates the part "Out" when dmOut is null; then, when the report data module is missing, calls its
// registered creator (a trace line while none is registered). A second call does nothing.
void CriarDataOut();
// The creator of the report data module TDmRelOut and the test of its existence (its owner registers them).
void RegistrarCriadorRelOut(std::function<void()> criar, std::function<bool()> existe = {});

// ---------------------------------------------------------------- the dispatcher
// How a dispatcher row opens its window.
enum class TipoJanelaOut {
    Simples,        // AbrirJanelaModulo(class, mode, name): the placeholder while the class is not registered
    PorParametro,   // the class chosen by a company parameter, created once, shown not modal
    Grade,          // a grid window built on the fly (its routine)
    SoMestre,       // only for the master user (its routine)
    Teste,          // the automated window test
};
struct JanelaOut {
    const char* nome;          // compared exactly, with letter case
    TipoJanelaOut tipo;
    const char* classe;        // Simples; PorParametro: the class when the parameter matches
    bool modal = false;
    void (*rotina)() = nullptr;                      // Grade, SoMestre
    const char* parametro = nullptr;                 // PorParametro: the EA column
    const char* valores = nullptr;                   // PorParametro: the values that choose `classe`, "|"-separated
    const char* outraClasse = nullptr;               // PorParametro: the class otherwise
};
// The dispatcher's rows in the order of comparison.
const std::vector<JanelaOut>& JanelasOut();
// Fills a grid row's routine (the owner of its dataset does, when it lands): nullptr shows the placeholder.
void RegistrarRotinaJanelaOut(const QString& nome, std::function<void()> rotina);
// The product-grade loader of the ";"-row "Abre_CarregaGradeProduto;<product>" (its owner registers it).
void RegistrarCarregaGradeProduto(std::function<void(const QString& produto)> rotina);

// Opens the window of that name; "Janela não encontrada!" (silent when messages are off) for any other name.
void ShowJanelaOut(const QString& nome);
// "fmVendasImagem" only: closes the window when it exists, else creates and shows it; any other name nothing.
void ShowCloseJanelaOut(const QString& nome);

// The automated window test's classes in the order they are tested; kept: not freed afterwards.
struct ClasseTesteOut {
    const char* classe;
    bool mantida;
};
const std::vector<ClasseTesteOut>& ClassesTesteOut();
// Runs the test over the registered test factories; the classes not in the module are listed as
// "não disponível neste módulo". Answers the lines of the list, one per class.
QStringList AutomatizacaoDeTeste();

// The tax-condition register (two columns, four under PVDESCONTOPRCL "Q"); quOpRegCT closed in every case.
void AbreCadastroCondicaoTriburatia();

// The branch quantities of a purchase-order item in the grid window "Quantidade Por Filial" (the fifth value is
// only kept by the window); the dataset closed and the window freed also after a failure.
void AbreCompraItemFilial(int pedido, int sequencia, const QString& produto, double quantidade, int parametro);

// True when the working branch has a postal contract: its AUGC80ECEA row (quECParam, opened when closed) with
// both login and password filled.
bool ECVerificaContrato();

// ---------------------------------------------------------------- the entries
// One entry of the module answered for Mor3Out70: its name, argument list (name:kind, in order), the routine.
struct EntradaOut {
    const char* nome;
    QStringList argumentos;
    std::function<QVariant(QVariantList&)> rotina;
};
const std::vector<EntradaOut>& EntradasOut();
// Registers every entry of EntradasOut with siblings::Register("Mor3Out70", ...); runs at start-up.
void RegistrarEntradasOut();
// Adds an entry to the table (and registers it): the other areas of the module add theirs.
void AcrescentarEntradaOut(EntradaOut e);

// ---------------------------------------------------------------- serial numbers and lots (AUGC50NS)
// Status (NSSTATUS) and movement (NSMOVIMENTO) codes with the texts the fields show.
struct CodigoNS {
    const char* codigo;
    const char* texto;
};
const std::vector<CodigoNS>& StatusNS();      // D Disponível, I Indisponível, E Em Devolução, R Reserva
const std::vector<CodigoNS>& MovimentosNS();  // E Entrada, S Saída, B Reserva; anything else "Nenhum"
QString TextoStatusNS(const QString& codigo);       // "" for an unknown code
QString TextoMovimentoNS(const QString& codigo);    // "Nenhum" for an unknown code
QString CodigoMovimentoNS(const QString& texto);    // "Reserva" -> "B", any other text as typed

// The 21 values that name one document line, in the order the entries take them.
struct LinhaNS {
    QString produto, pedido, ordemCompra, ordemProducao, documento, serie, operacao, cliente, filial, ordemServico,
        ordemDevolucao;
    int contrato = 0, sequenciaComposto = 0, itemContrato = 0, itemOrdemProducao = 0, itemDocumento = -1,
        itemPedido = 0;
    QDateTime data;
    int itemDevolucao = 0, sequenciaComponente = 0;
    QString composto;
    static LinhaNS DeLista(const QVariantList& a, int inicio = 0);   // 21 values from `inicio`
    // The 21 values of the serial-number window's entry: its integers 12 to 15 are the production-order
    // item, contract, composite sequence and contract item.
    static LinhaNS DeAbreNumeroSerie(const QVariantList& a);
    QVariantList Lista() const;
};

// The lot's balance: entries minus exits and reservations of the available rows; the extra condition (code-made,
// " and NSCODIGO <> 12") on a line of its own. 0 for none and after a failure (the notice, no abort).
double RetornaLoteEmEstoque(const QString& produto, const QString& numero, const QString& condicaoExtra = {});
// Recomputes NSSTATUS of every row of the product's number (the component case first); each update committed.
void AtualizaDisponibilidadeNumeroSerieProduto(const QString& produto, const QString& numero);
// One row per number of the comma-separated list, every value bound, as one unit; then each number's
// availability. A failure undoes the whole call: "Falha ao inserir numero de série" and the abort.
void InserirRegistroNumerosSerieProduto(const QString& numeros, const QString& produto, const QString& status,
                                        const QString& pedido, const QString& ordemCompra,
                                        const QString& ordemProducao, const QString& ordemServico,
                                        const QString& contrato, const QString& composto, const QString& local,
                                        const QString& situacao, const QString& documento, const QString& cliente,
                                        const QString& operacao, const QString& serie, const QString& filial);
// Deletes the rows of a code-made condition beginning with "where", one by one, each number recomputed.
void ExcluirRegistroNumerosSerieProduto(const QString& condicao);
// The latest row of every number of the product into the caller's query; the row count. The last text is
// accepted and not used; the condition is code-made.
int CarregaNumerosSerieProduto(const QString& produto, const QString& status, const QString& condicaoExtra,
                               db::Query& query, const QString& reservado = {});
// The next free number after the context's product: "I" + seven digits for a product beginning with "I",
// else the highest all-digit number + 1.
QString RetornaProxNSDisponivel();
// The first rule the row breaks, "" when none.
QString RetornaRegrasValidacaoNumeroSerie(const QString& local, const QString& status, db::DataSet* ds);
// The condition on alias "ns" that selects the rows of one document line, each part beginning with " and ".
QString NSRetornaCondicaoSQL(const LinhaNS& l);
// Appends and posts one row of quNumSer per number of the range: plain integers under UGNSESPECIFICO "S",
// seven digits and the check digit under "D", else the common leading part and the digits that follow it.
// A row its checks refuse stops the range; the rows before it stay.
void NSGerarNumeroPorFaixaCorrente(const QString& inicial, const QString& final);
// The check digit of a number's digits: weights 2 to 8 from the leftmost digit, the sum mod 11, 10 as "0".
QString DigitoVerificadorNS(const QString& digitos);
// The serial-number window of one document line (its keys in the entry's order, as LinhaNS::DeAbreNumeroSerie
// reads them); the quantity of lots or the count of numbers the line has when it closes.
double AbreNumeroSerie(const LinhaNS& l);

// The column edit buttons of the grid window as one ordered table: the field name of the selected column
// (compared case-sensitively), its index, the kind and the flags choose the row; the row names the picker,
// the dataset written, the fields and whether the row is put in edit first. The first row that matches runs.
#include "core/uEntradasPacotes.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBGrid.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaContatos.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaInterno.h"
#include "search/uServicosPesquisa.h"
#include <QString>
#include <QStringList>
#include <array>
#include <iterator>
#include <QLatin1String>

namespace {

// Names the picker a row opens. Especial opens none of the common pickers: the row's own function
// does the whole job, including its writes.
enum class Seletor { Produto, Cliente, Fornecedor, Transportadora, Pesquisa, CtbConta, CtbLancamento, Equipamento, Especial };
// Editar puts the row in edit only once an answer is accepted; EditarAntes does it before the
// picker opens, so the row is already in edit if the user cancels. Nenhuma goes with the Especial
// rows, whose functions see to it themselves.
enum class Edicao { Editar, EditarAntes, Nenhuma };
// How the answer text reaches the field. For "12a", Texto writes it as it is, Inteiro and
// InteiroOuZero write 0, and SoInteiro and SoPositivo write nothing. For "-3", SoInteiro writes -3
// and SoPositivo still writes nothing.
enum class Conversao { Texto, Inteiro, InteiroOuZero, SoInteiro, SoPositivo };

using FlagBotao = bool TfmPesquisa::*;
// Means "no condition" in both the column and the kind, so a row cannot test for the value -1
// itself.
constexpr int qualquerBotao = -1;

// One row of the table: the first conditions choose it, the rest say what to open and where to
// write. The initialisers are positional, so a new field belongs at the end with a default, or
// every row has to change.
struct RegraBotao {
    // Returned to the caller as the identity of the rule; it is not the position in the table,
    // since two rows share 44.
    int numero;
    const char* campo;          // nullptr: any field
    int coluna;                 // qualquerBotao: any column
    int tipo;                   // qualquerBotao: any kind
    FlagBotao flag;                  // nullptr: none
    Seletor seletor;
    TTipoPesquisa pesquisa;     // for Seletor::Pesquisa
    std::array<const char*, 3> respostas;
    // Counted from 1. The Especial rows hold 0, which is never used as an index because they leave
    // before the answer is read.
    int resposta;               // which answer (1..3) the field takes
    // A pointer to member, so the dataset is looked up at each click and may be set or replaced
    // after this table is built.
    db::DataSet* TDataSetsPesquisa::*alvo;   // a higher part's dataset; nullptr: the grid's
    const char* destino;        // the field written
    Edicao edicao;
    Conversao conversao;
    // Must be set on each Especial row, as it is called without a null check; the other rows leave
    // it null.
    void (*especial)(TfmPesquisa&);
    // Keeps a description beside its code, as row 53 does with CODESCRICAO next to COCODIGO.
    const char* destino2 = nullptr;   // a second field, from the second answer
    // Posts the row right after the write; only row 59 asks for it.
    bool postar = false;
};

// Without a data module the parameter reads as empty, so each caller's test must give a sensible
// choice for an empty text.
QString ParamBotao(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

// The result is null when the part that owns the dataset has not set it, or the grid has none;
// ExecutaBotao checks for that.
db::DataSet* AlvoBotao(TfmPesquisa& f, db::DataSet* TDataSetsPesquisa::*alvo)
{
    return alvo ? DataSetsPesquisa().*alvo : f.DataSet();
}

// The name of a higher part's dataset, for the trace of a missing one.
QString NomeAlvo(db::DataSet* TDataSetsPesquisa::*alvo)
{
    QString nome = QStringLiteral("dsPesquisa");
    TDataSetsPesquisa& d = DataSetsPesquisa();
    if (alvo)
        d.ParaCadaMembro([&](const char* n, db::DataSet*& membro) {
            // Compares the addresses of the members, not the pointers they hold: the name is
            // wanted when the member is null, and other members may be null at the same time.
            if (&membro == &(d.*alvo))
                nome = QString::fromUtf8(n);
        });
    return nome;
}

// An empty type asks for no particular kind of supplier. The last argument is true unless the
// company parameter is exactly "N", so a parameter that was never filled in counts as yes.
bool FornecedorDoBotao(QString& codigo, const QString& tipo = {})
{
    QString t = tipo;
    return SelecionaFornecedor(codigo, t, ParamBotao("UGRECUPERAPESQ") != "N");
}

bool SelecionaClientePesquisa(QString& codigo)
{
    // The customer picker is a service that another part installs. When it is absent this is
    // traced and false is returned, which callers treat like a cancelled pick.
    if (!ServicosPesquisa().SelecionaCliente) {
        RotinaAusente("SelecionaCliente");
        return false;
    }
    return ServicosPesquisa().SelecionaCliente(codigo);
}

bool SelecionaProdutoPesquisa(QString& codigo)
{
    // The service also returns a description, which the button rules do not use.
    QString descricao;
    if (!ServicosPesquisa().SelecionaProduto) {
        RotinaAusente("SelecionaProduto");
        return false;
    }
    return ServicosPesquisa().SelecionaProduto(codigo, descricao);
}

// Customers or suppliers, by the user's answer.
bool ClienteOuFornecedor(QString& codigo)
{
    // The answer is compared with the caption of the button, so both texts must change together.
    // Any other answer leads to the suppliers.
    if (MostraPergunta("Deseja efetuar pesquisa de clientes ou fornecedores?", {"Clientes", "Fornecedores"}) == "Clientes")
        return SelecionaClientePesquisa(codigo);
    return FornecedorDoBotao(codigo);
}

// ---- the rules that do more than pick and write

void ObservacaoNumeroSerie(TfmPesquisa& f)
{
    if (!ServicosPesquisa().InserirObservacaoAdicional)
        return RotinaAusente("InserirObservacaoAdicional");
    // The note is attached to the serial number of the current row; nothing is written to the
    // grid's dataset here.
    ServicosPesquisa().InserirObservacaoAdicional("obTexto", f.DataSet()->FieldByName("NSCODIGO").AsString(), "E", 0, false, 0,
                                                  QString());
}

void ContaPagamentoFixo(TfmPesquisa&)
{
    db::DataSet* fixo = DataSetsPesquisa().quFixo;
    if (!fixo)
        return RotinaAusente("quFixo");
    QString conta, r2, r3;
    // Only "S" opens the forecast; an empty parameter falls to the ordinary account picker.
    if (ParamBotao("CRPREVISAOCX") == "S") {
        // the forecast has no single account to put there: the column keeps its own
        if (!SelecionaCXPrevisao("X", fixo))
            return;
        // Reads the account already on the row, so that the common write at the end puts the same
        // value back.
        if (db::Field* f = fixo->FindField("XCCODIGO"))
            conta = f->AsString();
    } else if (!SelecionaPesquisaGeral(tpCXConta, conta, r2, r3, "conta", "conta", "conta"))
        return;
    // Comes after the pickers, so cancelling either of them returns before this rule puts the row
    // in edit.
    EditaSeNavegando(*fixo);
    fixo->FieldByName("XCCODIGO").SetAsString(conta);
}

// Writes the destination city and rebuilds the route note from both names. The origin is looked up
// by the row's RCCODIGO, the destination name is the picker's third answer.
void CidadeDestino(TfmPesquisa&)
{
    db::DataSet* cx = DataSetsPesquisa().quCidXTransp;
    if (!cx)
        return RotinaAusente("quCidXTransp");
    QString codigo, r2, nome;
    if (!SelecionaPesquisaGeral(tpCidade, codigo, r2, nome, "CODIGO", "CODIGO", "NOME"))
        return;
    EditaSeNavegando(*cx);
    cx->FieldByName("RCCODIGODESTINO").SetAsString(codigo);
    const QString origem =
        dmGlobal->CarregaDado("NOME", "AUGC1601", " where CODIGO = " + StrToSQL(cx->FieldByName("RCCODIGO").AsString()));
    // With origin "Santos" and the pick "Campinas" the note becomes "Santos -> Campinas"; whatever
    // text it held before is replaced.
    cx->FieldByName("RTOBSERVACAO").SetAsString(origem + " -> " + nome);
}

// Writes to the dataset shown in the grid, while EmitenteLancamento does the same job on quLFMov.
void EmitenteDesconto(TfmPesquisa& f)
{
    QString codigo;
    if (!ClienteOuFornecedor(codigo))
        return;
    db::DataSet* ds = f.DataSet();
    EditaSeNavegando(*ds);   // the write needs the row in edit
    ds->FieldByName("DACODIGOEMITENTE").SetAsString(codigo);
}

void EmitenteLancamento(TfmPesquisa&)
{
    db::DataSet* lf = DataSetsPesquisa().quLFMov;
    QString codigo;
    // The dataset is tested first, so without it the user is not asked anything.
    if (!lf || !ClienteOuFornecedor(codigo))
        return;
    EditaSeNavegando(*lf);
    lf->FieldByName("EMITENTE").SetAsString(codigo);
}

// Picks a movement and hands it to the loading service with the type given by the row: "ISS" for
// row 33, "IMP" for row 34. The loading itself is the service's work.
void CarregaMovimento(const char* tipo)
{
    QString movimento, t;
    if (!pacotes::SelecionaLFMovimento(movimento, t))
        return;
    if (!ServicosPesquisa().CarregaLFMovimento)
        return RotinaAusente("CarregaLFMovimento");
    ServicosPesquisa().CarregaLFMovimento(movimento, QString::fromUtf8(tipo));
}

void RamoContato(TfmPesquisa& f)
{
    db::DataSet* contato = DataSetsPesquisa().quAniversariante;
    // A contact dataset that is missing or closed gives an empty text, which toInt turns into 0
    // for the branch list.
    const QString codigo = contato && contato->Active() ? contato->FieldByName("ANCODIGO").AsString() : QString();
    SelecionaRamoContato(codigo.toInt());
    // Row 41 matches only under this kind, so without the reset the next click on RACODIGO would
    // be matched against the wrong rows.
    f.tpdTipoCorrente = tpdAbreContato;   // the branch list used a kind of its own
}

// The row's PDID decides what PRCODIGO holds: a group code for "G", a subgroup code for "S", and
// otherwise what the product service puts there. Code that reads PRCODIGO therefore has to look at
// PDID as well.
void ProdutoCliente(TfmPesquisa&)
{
    db::DataSet* pc = DataSetsPesquisa().quProdCli;
    if (!pc)
        return RotinaAusente("quProdCli");
    const QString id = pc->FieldByName("PDID").AsString();
    QString codigo, r2, r3;
    if (id == "G" || id == "S") {
        if (!SelecionaPesquisaGeral(id == "G" ? tpGrupo : tpSubGrupo, codigo, r2, r3, "CODIGO", "CODIGO", "CODIGO"))
            return;
        EditaSeNavegando(*pc);
        pc->FieldByName("PRCODIGO").SetAsString(codigo);
        return;
    }
    if (!ServicosPesquisa().SelecionaInseriProduto)
        return RotinaAusente("SelecionaInseriProduto");
    // The service receives the dataset and the field name, so this function writes nothing itself
    // for a product.
    ServicosPesquisa().SelecionaInseriProduto(*pc, "prcodigo");
}

void PesquisaReferente(TfmPesquisa& f) { pacotes::AbrirPesquisaReferentePelaGrid(f.dbgdPesquisa); }

using SB = Seletor;
using EB = Edicao;
using CB = Conversao;
// For the rows whose picker is not Seletor::Pesquisa; EscolheBotao reads the names only for that
// one.
constexpr std::array<const char*, 3> semRespostas{nullptr, nullptr, nullptr};
// SelecionaPesquisaGeral takes three field names; a row that needs a single value asks for the
// same one three times.
constexpr std::array<const char*, 3> tresRespostas(const char* c) { return {c, c, c}; }

// clang-format off
const RegraBotao regrasBotao[] = {
    { 1, "CMCODIGO", qualquerBotao, qualquerBotao, nullptr, SB::Produto, tpRamo, semRespostas, 1, nullptr, "CMCodigo", EB::Editar, CB::Texto, nullptr},
    { 2, "NSNUMERO", qualquerBotao, tpdNumeroSerie, nullptr, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto, ObservacaoNumeroSerie},
    { 3, "ADCODIGO", qualquerBotao, qualquerBotao, nullptr, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto,
      [](TfmPesquisa& f) { pacotes::SelecionaDefeitoMulti(f.dbgdPesquisa); }},
    { 4, "XCCODIGO", qualquerBotao, tpdCPPagamentoFixo, nullptr, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto, ContaPagamentoFixo},
    { 5, "PXCODIGO", qualquerBotao, qualquerBotao, nullptr, SB::Pesquisa, tpProdFaixa, tresRespostas("PXCODIGO"), 1, nullptr, "PXCODIGO", EB::Editar, CB::Texto, nullptr},
    { 6, "ORCODIGO", qualquerBotao, qualquerBotao, nullptr, SB::Pesquisa, tpOperacaoRestricao, tresRespostas("orCodigo"), 1, nullptr, "ORCODIGO", EB::Editar, CB::Texto, nullptr},
    { 7, "AECODIGO", qualquerBotao, qualquerBotao, nullptr, SB::Equipamento, tpRamo, semRespostas, 1, nullptr, "AECODIGO", EB::Editar, CB::Inteiro, nullptr},
    { 8, "CCCODIGO", qualquerBotao, qualquerBotao, nullptr, SB::Pesquisa, tpCCusto, tresRespostas("ccCodigo"), 1, nullptr, "CCCODIGO", EB::Editar, CB::Texto, nullptr},
    { 9, "FOCODIGO", qualquerBotao, tpdCidadesXTransportadoras, nullptr, SB::Transportadora, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quCidXTransp, "FOCODIGO", EB::Editar, CB::Texto, nullptr},
    {10, "RCCODIGODESTINO", qualquerBotao, tpdCidadesXTransportadoras, nullptr, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto, CidadeDestino},
    {11, "FOCODIGO", qualquerBotao, qualquerBotao, nullptr, SB::Fornecedor, tpRamo, semRespostas, 1, nullptr, "FOCODIGO", EB::Editar, CB::Texto, nullptr},
    {12, "CODIGO_FORNECEDOR", qualquerBotao, qualquerBotao, nullptr, SB::Fornecedor, tpRamo, semRespostas, 1, nullptr, "CODIGO_FORNECEDOR", EB::Editar, CB::Texto, nullptr},
    {13, "CLCODIGO", qualquerBotao, qualquerBotao, nullptr, SB::Cliente, tpRamo, semRespostas, 1, nullptr, "CLCODIGO", EB::Editar, CB::Texto, nullptr},
    {14, "CODIGO_CLIENTE", qualquerBotao, qualquerBotao, nullptr, SB::Cliente, tpRamo, semRespostas, 1, nullptr, "CODIGO_CLIENTE", EB::Editar, CB::Texto, nullptr},
    {15, "FOCODIGOMOTORISTA", qualquerBotao, tpdVeiculoKM, nullptr, SB::Fornecedor, tpRamo, semRespostas, 1, nullptr, "FOCODIGOMOTORISTA", EB::Editar, CB::Texto, nullptr},
    {16, "HCCODIGO", qualquerBotao, tpdVeiculoKM, nullptr, SB::Pesquisa, tpCtbHistorico, {"hcCodigo", "hcDescricao", "hcDescricao"}, 1, nullptr, "HCCODIGO", EB::Editar, CB::Texto, nullptr},
    {17, "XPOBSERVACAO", qualquerBotao, qualquerBotao, nullptr, SB::Pesquisa, tpCtbHistorico, {"hcCodigo", "hcDescricao", "hcDescricao"}, 2, nullptr, "XPOBSERVACAO", EB::Editar, CB::Texto, nullptr},
    {18, "IVCODIGO", qualquerBotao, tpdVeiculoKM, nullptr, SB::Pesquisa, tpItemVerificacao, tresRespostas("IVCODIGO"), 1, nullptr, "IVCODIGO", EB::Editar, CB::Texto, nullptr},
    {19, nullptr, qualquerBotao, tpdAgendaVendedor, nullptr, SB::Cliente, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quAgenda, "CLCODIGO", EB::Editar, CB::Texto, nullptr},
    {20, nullptr, 0, tpdEtiquetaProduto, nullptr, SB::Produto, tpRamo, semRespostas, 1, nullptr, "codigo", EB::Editar, CB::Texto, nullptr},
    {21, "PRCODIGO", qualquerBotao, tpdItemVerificacaoCad, nullptr, SB::Produto, tpRamo, semRespostas, 1, nullptr, "PRCodigo", EB::Editar, CB::Texto, nullptr},
    {22, "XCCODIGO", qualquerBotao, qualquerBotao, nullptr, SB::Pesquisa, tpCXConta, {"conta", "descricao", "descricao"}, 1, nullptr, "xcCodigo", EB::Editar, CB::Texto, nullptr},
    {23, "XCCODIGOBANCO", qualquerBotao, qualquerBotao, nullptr, SB::Pesquisa, tpCXConta, {"conta", "descricao", "descricao"}, 1, nullptr, "XCCODIGOBANCO", EB::Editar, CB::Texto, nullptr},
    {24, "PCCODIGOCREDITO", qualquerBotao, tpdCXPrevisao, nullptr, SB::CtbConta, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quCXPrev, "PCCODIGOCREDITO", EB::Editar, CB::Inteiro, nullptr},
    {25, "PCCODIGODEBITO", qualquerBotao, tpdCXPrevisao, nullptr, SB::CtbConta, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quCXPrev, "PCCODIGODEBITO", EB::Editar, CB::Inteiro, nullptr},
    {26, "PCCODIGOCREDITOESTOQUE", qualquerBotao, tpdCXPrevisao, nullptr, SB::CtbConta, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quCXPrev, "PCCODIGOCREDITOESTOQUE", EB::Editar, CB::Inteiro, nullptr},
    {27, "PCCODIGODEBITOESTOQUE", qualquerBotao, tpdCXPrevisao, nullptr, SB::CtbConta, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quCXPrev, "PCCODIGODEBITOESTOQUE", EB::Editar, CB::Inteiro, nullptr},
    {28, nullptr, 0, tpdRamoContato, nullptr, SB::Pesquisa, tpRamo, tresRespostas("Cod_Ramo"), 1, &TDataSetsPesquisa::quRamoRel, "RACODIGO", EB::Editar, CB::Texto, nullptr},
    {29, nullptr, 11, qualquerBotao, &TfmPesquisa::bLancamentosISS, SB::CtbLancamento, tpRamo, semRespostas, 1, nullptr, "CODIGO_CONTABIL", EB::EditarAntes, CB::Texto, nullptr},
    {30, nullptr, 13, qualquerBotao, &TfmPesquisa::bLancamentosEPP, SB::CtbLancamento, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quLFMov, "CODIGO_CONTABIL", EB::EditarAntes, CB::SoPositivo, nullptr},
    {31, nullptr, 1, qualquerBotao, &TfmPesquisa::bDescontoEmitente, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto, EmitenteDesconto},
    {32, nullptr, 4, qualquerBotao, &TfmPesquisa::bLancamentosISS, SB::Cliente, tpRamo, semRespostas, 1, nullptr, "EMITENTE", EB::Editar, CB::Texto, nullptr},
    {33, nullptr, 0, qualquerBotao, &TfmPesquisa::bLancamentosISS, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto, [](TfmPesquisa&) { CarregaMovimento("ISS"); }},
    {34, nullptr, 0, qualquerBotao, &TfmPesquisa::bLancamentosEPP, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto, [](TfmPesquisa&) { CarregaMovimento("IMP"); }},
    {35, nullptr, 0, tpdOperacaoProduto, nullptr, SB::Pesquisa, tpOperacao, tresRespostas("cod_op"), 1, nullptr, "OFCODIGO", EB::EditarAntes, CB::Texto, nullptr},
    {36, nullptr, 3, tpdOperacaoProduto, nullptr, SB::Cliente, tpRamo, semRespostas, 1, nullptr, "clCODIGO", EB::EditarAntes, CB::Texto, nullptr},
    {37, nullptr, 4, tpdOperacaoProduto, nullptr, SB::Fornecedor, tpRamo, semRespostas, 1, nullptr, "foCODIGO", EB::EditarAntes, CB::Texto, nullptr},
    {38, nullptr, 4, qualquerBotao, &TfmPesquisa::bLancamentosEPP, SB::Pesquisa, tpOperacao, tresRespostas("cod_op"), 1, &TDataSetsPesquisa::quLFMov, "OPERACAO", EB::EditarAntes, CB::Texto, nullptr},
    {39, nullptr, 5, qualquerBotao, &TfmPesquisa::bLancamentosEPP, SB::Pesquisa, tpLFOperacao, tresRespostas("CODIGO_operacao"), 1, &TDataSetsPesquisa::quLFMov, "CODIGO_FISCAL", EB::EditarAntes, CB::Texto, nullptr},
    {40, nullptr, 0, tpdCPPagamentoFixo, nullptr, SB::Fornecedor, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quFixo, "CODIGO_FORNECEDOR", EB::Editar, CB::Texto, nullptr},
    {41, "RACODIGO", qualquerBotao, tpdAbreContato, nullptr, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto, RamoContato},
    {42, "FOCODIGO", qualquerBotao, tpdAbreContato, nullptr, SB::Fornecedor, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quAniversariante, "FOCODIGO", EB::Editar, CB::Texto, nullptr},
    {43, "CLCODIGO", qualquerBotao, tpdClienteXProduto, nullptr, SB::Cliente, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quProdCli, "CLCODIGO", EB::Editar, CB::Texto, nullptr},
    {44, "PRCODIGO", qualquerBotao, tpdProdutoXCliente, nullptr, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto, ProdutoCliente},
    {44, "COMPLEMENTO_DESC", qualquerBotao, tpdProdutoXCliente, nullptr, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto, ProdutoCliente},
    {45, nullptr, 6, qualquerBotao, &TfmPesquisa::bLancamentosEPP, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto, EmitenteLancamento},
    {46, nullptr, 7, qualquerBotao, &TfmPesquisa::bLancamentosEPP, SB::Pesquisa, tpMensagem, {"CODIGO", "DESCRICAO", "mensagem_1"}, 2, &TDataSetsPesquisa::quLFMov, "SAUX3", EB::EditarAntes, CB::Texto, nullptr},
    {47, nullptr, 0, qualquerBotao, &TfmPesquisa::bFornecedorXProduto, SB::Fornecedor, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quProdXForn, "FORNECEDOR", EB::EditarAntes, CB::Texto, nullptr},
    {48, nullptr, 0, qualquerBotao, &TfmPesquisa::bProdutoXFornecedor, SB::Produto, tpRamo, semRespostas, 1, &TDataSetsPesquisa::quProdXForn, "PRODUTO", EB::EditarAntes, CB::Texto, nullptr},
    {49, "EVCODIGO", qualquerBotao, tpdCXPrevisao, nullptr, SB::Pesquisa, TpVeiculo, tresRespostas("EVCODIGO"), 1, &TDataSetsPesquisa::quCXPrev, "EVCODIGO", EB::Editar, CB::Texto, nullptr},
    {50, "IVCODIGO", qualquerBotao, tpdCXPrevisao, nullptr, SB::Pesquisa, TpItensVerificacaoVeiculoEqui, tresRespostas("IVCODIGO"), 1, &TDataSetsPesquisa::quCXPrev, "IVCODIGO", EB::Editar, CB::Texto, nullptr},
    {51, "TVCODIGO", qualquerBotao, tpdBancoFormasPagamento, nullptr, SB::Pesquisa, tpTabVenc, tresRespostas("codigo"), 1, &TDataSetsPesquisa::quBancoTabVenc, "TVCODIGO", EB::Editar, CB::Texto, nullptr},
    {52, "TVCODIGO", qualquerBotao, tpdClientesXTabelasVencimento, nullptr, SB::Pesquisa, tpTabVenc, tresRespostas("codigo"), 1, &TDataSetsPesquisa::QuCliTab, "TVCODIGO", EB::Editar, CB::Texto, nullptr},
    {53, "COCODIGO", qualquerBotao, tpdContContrato, nullptr, SB::Pesquisa, TpContadores, {"COCODIGO", "CODESCRICAO", "COCODIGO"}, 1, nullptr, "COCODIGO", EB::Editar, CB::Inteiro, nullptr, "CODESCRICAO"},
    {54, "COCODIGO", qualquerBotao, tpdFranquiaPorGrupoContrato, nullptr, SB::Pesquisa, TpContadoresGrupo, {"COCODIGO", "CODESCRICAO", "COCODIGO"}, 1, nullptr, "COCODIGO", EB::Editar, CB::Inteiro, nullptr, "CODESCRICAO"},
    {55, "IMCODIGO", qualquerBotao, qualquerBotao, nullptr, SB::Pesquisa, tpLFRetencoes, tresRespostas("IMCODIGO"), 1, nullptr, "IMCODIGO", EB::Editar, CB::SoInteiro, nullptr},
    {56, "COD_EMB_COLECAO", qualquerBotao, qualquerBotao, nullptr, SB::Pesquisa, tpColecao, {"codigo", "descricao", "descricao"}, 1, nullptr, "COD_EMB_COLECAO", EB::Editar, CB::Texto, nullptr},
    {57, "BCCODIGO", qualquerBotao, qualquerBotao, nullptr, SB::Pesquisa, tpBanco, tresRespostas("codigo_banco"), 1, nullptr, "BCCODIGO", EB::Editar, CB::Texto, nullptr},
    {58, "AMCODIGO", qualquerBotao, tpdAmbientesPed, nullptr, SB::Pesquisa, tpAmbientes, {"AMCODIGO", "AMDESCRICAO", "AMCODIGO"}, 1, nullptr, "AMCODIGO", EB::Editar, CB::InteiroOuZero, nullptr, "AMDESCRICAO"},
    {59, "CFCODIGO", qualquerBotao, tpdRegraXncm, nullptr, SB::Pesquisa, tpCFiscal, tresRespostas("CODIGO"), 1, nullptr, "CFCODIGO", EB::Editar, CB::InteiroOuZero, nullptr, nullptr, true},
    {60, nullptr, qualquerBotao, qualquerBotao, nullptr, SB::Especial, tpRamo, semRespostas, 0, nullptr, nullptr, EB::Nenhuma, CB::Texto, PesquisaReferente},
};
// clang-format on

bool CasaBotao(const RegraBotao& r, const TfmPesquisa& f, const QString& campo, int coluna)
{
    // All four conditions must hold, and an unset one always does. Row 2 needs both the field
    // NSNUMERO and the kind tpdNumeroSerie; row 29 ignores the name and needs column 11 with
    // bLancamentosISS on.
    return (!r.campo || campo == QLatin1String(r.campo)) && (r.coluna == qualquerBotao || r.coluna == coluna) &&
           (r.tipo == qualquerBotao || r.tipo == int(f.tpdTipoCorrente)) && (!r.flag || f.*(r.flag));
}

// Runs the picker of the row: true with up to three answers when confirmed.
bool EscolheBotao(const RegraBotao& r, QString (&resposta)[3])
{
    switch (r.seletor) {
    case SB::Produto: return SelecionaProdutoPesquisa(resposta[0]);
    case SB::Cliente: return SelecionaClientePesquisa(resposta[0]);
    case SB::Fornecedor: return FornecedorDoBotao(resposta[0]);
    // The same supplier picker as above, narrowed by the type "T".
    case SB::Transportadora: return FornecedorDoBotao(resposta[0], "T");
    case SB::Pesquisa:
        // The only picker that can fill all three answers; the others fill the first and leave the
        // rest empty, so a row with another picker must use answer 1.
        return SelecionaPesquisaGeral(r.pesquisa, resposta[0], resposta[1], resposta[2], r.respostas[0], r.respostas[1],
                                      r.respostas[2]);
    case SB::CtbConta: {
        // Receives the account's text, which is dropped: only the code goes on to the field.
        QString texto;
        return pacotes::SelecionaCtbConta(resposta[0], texto);
    }
    case SB::CtbLancamento: return pacotes::SelecionaCtbLancamento(resposta[0]);
    case SB::Equipamento: {
        int codigo = 0;
        if (!pacotes::SelecionaEquipamento(codigo))
            return false;
        // Turned into text so that it takes the same path as the other answers: 42 becomes "42"
        // here and 42 again in EscreveBotao.
        resposta[0] = QString::number(codigo);
        return true;
    }
    // ExecutaBotao handles these rows before it gets here.
    case SB::Especial: return false;
    }
    return false;
}

// Only converts and writes. Refusing a value is done earlier, in ExecutaBotao, so a call from
// elsewhere would need the same checks first.
void EscreveBotao(db::Field& campo, const QString& valor, Conversao c)
{
    bool ok = false;
    // A failed conversion yields 0, which is what Inteiro then writes.
    const int n = valor.trimmed().toInt(&ok);
    switch (c) {
    case CB::Texto: campo.SetAsString(valor); break;
    case CB::Inteiro: campo.SetAsInteger(n); break;
    case CB::InteiroOuZero: campo.SetAsInteger(ok ? n : 0); break;
    case CB::SoInteiro:
    case CB::SoPositivo: campo.SetAsInteger(n); break;
    }
}

// Carries out one row: find the dataset, open the picker, check the answer, then write. A
// cancelled or refused answer returns before any field is written.
void ExecutaBotao(const RegraBotao& r, TfmPesquisa& f)
{
    if (r.seletor == SB::Especial)
        return r.especial(f);
    db::DataSet* ds = AlvoBotao(f, r.alvo);
    // Checked before the picker opens, so the user does not choose something that has nowhere to
    // go.
    if (!ds) {
        RotinaAusente(NomeAlvo(r.alvo));
        return;
    }
    if (r.edicao == EB::EditarAntes)
        EditaSeNavegando(*ds);
    QString resposta[3];
    if (!EscolheBotao(r, resposta))
        return;   // cancelled: nothing written
    // Row 17 has 2 here and takes resposta[1], the history's description, although the picker also
    // returned its code in resposta[0].
    const QString valor = resposta[r.resposta - 1];
    bool inteiro = false;
    const int n = valor.trimmed().toInt(&inteiro);
    // Tested before the edit call below, so a refused value does not put an Editar row in edit.
    // Row 30 refuses "0" and an empty answer alike, since both give 0.
    if ((r.conversao == CB::SoInteiro && !inteiro) || (r.conversao == CB::SoPositivo && n <= 0))
        return;
    // Needed for the Editar rows, which are not in edit yet; for EditarAntes it covers a row that
    // left edit while the picker was open.
    EditaSeNavegando(*ds);
    EscreveBotao(ds->FieldByName(QString::fromUtf8(r.destino)), valor, r.conversao);
    // Takes the second answer as plain text, whatever the conversion of the main field is.
    if (r.destino2)
        ds->FieldByName(QString::fromUtf8(r.destino2)).SetAsString(resposta[1]);
    if (r.postar)
        ds->Post();
}

} // namespace

// Returns the number of the row that matched, also when its picker was cancelled or its dataset
// was missing, so the result does not tell whether something was written.
int ExecutaBotaoColunaPesquisa(TfmPesquisa& f)
{
    ui::GridColumn* coluna = f.dbgdPesquisa->CurrentColumn();
    // Without a current column the name is empty, so the rows that ask for a field name cannot
    // match.
    const QString campo = coluna ? coluna->FieldName : QString();
    const int indice = f.dbgdPesquisa->CurrentColumnIndex();
    // The order of the table decides. FOCODIGO under tpdCidadesXTransportadoras stops at row 9 and
    // opens the carriers; under another kind it goes on to row 11 and the suppliers. Named rows 1
    // to 18 also come before the index rows, so FOCODIGO in column 0 with bLancamentosISS on still
    // takes row 11, not 33. Row 60 has no condition and must stay last, because no row after it
    // would ever run.
    for (const RegraBotao& r : regrasBotao)
        if (CasaBotao(r, f, campo, indice)) {
            ExecutaBotao(r, f);
            return r.numero;
        }
    return 0;
}

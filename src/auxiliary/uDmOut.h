#pragma once
// The auxiliary data module (part "Out" of the data module): the long-lived datasets of the auxiliary
// registers, their catalogue (found by name through RetornaOutQuery) and the event families they share.
// Each area declares its datasets with DeclararQuery; the family table says what their AfterPost and
// AfterDelete do.
#include "auxiliary/uDataOut.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include <QDate>
namespace report {
class Report;
}
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

// What AfterPost or AfterDelete of a dataset does, as the family table gives it.
enum class PadraoFamilia {
    Regra,        // commit-retain (ConfirmaRetendo), then the developer hook
    SoConfirma,   // commit-retain, no hook
    SoGancho,     // the hook, no commit
    Nenhum,       // nothing
};
struct FamiliaOut {
    const char* dataset;
    PadraoFamilia aposGravar, aposExcluir;
};
// The family table: one row per dataset of the module that posts or deletes (names as written).
const std::vector<FamiliaOut>& FamiliasOut();
// The row of a dataset; {nome, Nenhum, Nenhum} when the table has none.
FamiliaOut FamiliaDe(const QString& dataset);

// A query of the module's catalogue; also a QObject, the form in which the entry RetornaOutQuery hands it to
// the sibling callers.
class QueryOut final : public QObject, public db::Query {
public:
    QueryOut(db::Database* banco, db::Transaction* transacao, const QString& nome) : db::Query(banco, transacao, nome) {}
};

// The update object's insert, modify and delete statements over the columns given, by the key's old values.
void LigaGravacaoColunas(db::Query& q, db::UpdateSQL& us, const QString& tabela, const QStringList& colunas,
                         const QStringList& chave);

// A code and the text its field shows.
struct CodigoTexto {
    const char* codigo;
    const char* texto;
};
const std::vector<CodigoTexto>& TextosORID();   // R Regra, E Exceção, C Classificação

// How a dataset joins the module (DeclararQuery). The own rules run between the family's commit and its hook.
struct DeclaracaoOut {
    enum Rastro { Par, SoAntesDeAbrir, SemRastro } rastro = Par;   // the trace pair "[" + name + "Open]"
    bool ganchoAoFechar = true;        // BeforeClose calls the hook "BEFORECLOSE" (then antesFechar)
    bool ganchoAoExcluir = true;       // BeforeDelete calls the hook "BEFOREDELETE"
    bool porNome = false;              // also registered with dmGlobal->RegistrarDataSet
    std::function<void(db::DataSet&)> aposGravar = {}, aposExcluir = {}, antesFechar = {};
};

// The values of one agenda row (AUGC34MA) the message builder and the static sender take.
struct LinhaAgenda {
    int codigo = 0;             // MACODIGO
    QString id;                 // MAID
    int tipoMensagem = 0;       // MAMSGCODIGO
    int numeroRegistros = 0;    // MANUMREG
    int relatorio = 0;          // RPCODIGO
    QString titulo, produto, cliente, nomeCliente, mensagem, fones, emails;
    static LinhaAgenda DeDataSet(db::DataSet& ds);
};
// The description of message kind 1 to 43; "" for other codes.
QString DescricaoTipoSMS(int codigo);

class TdmOut : public TdmParte {
public:
    explicit TdmOut(TdmGlobal& dm);
    ~TdmOut() override;
    void DataModuleCreate(TdmGlobal& dm) override;

    // ---- the catalogue and the families
    // Adds the query to the module's catalogue (RetornaOutQuery finds it) and binds the family's handlers:
    // the trace pair, BeforeClose and BeforeDelete hooks, AfterPost and AfterDelete by the family table.
    // Call before setting the dataset's own handlers (they replace the family's of the same event).
    void DeclararQuery(QueryOut& q, DeclaracaoOut d = {});
    // Adds the query to the catalogue only.
    void RegistrarQueryOut(QueryOut& q);
    // The catalogued query of that name, compared without regard to case; nullptr when none.
    QueryOut* QueryPorNome(const QString& nome) const;
    const std::vector<QueryOut*>& QueriesOut() const { return queries_; }
    // A run-time query on that connection and transaction with the trace pair; nullptr after the notice
    // "Falha ao criar query dinâmica" when it cannot be made.
    std::unique_ptr<db::Query> CriarQuery(db::Database& banco, db::Transaction& transacao);
    // OnSetText of the module's date fields: "Indeterminado", "  /  /  " and "" clear; any other text is a
    // short date ("dd/mm/yy" or "dd/mm/yyyy") or refused with "Data informada inválida.".
    void ValidaData(db::Field& campo, const QString& texto);

    QueryOut quComissao;       // AUGC05CV, CVSEQUENCIA 0; its statement is set by whoever opens it
    QueryOut quComissaoIt;     // AUGC05CV, the bands (CVSEQUENCIA > 0) of one rule
    db::UpdateSQL usComissao, usComissaoIt;
    QueryOut quInfo;           // ACEC11IN, the information request of :inCodigo with the supplier's name
    QueryOut quInfoIt;         // ACEC11INIT, the items of the request with the product and customer names
    db::UpdateSQL usInfo, usInfoIt;
    QueryOut quVisita;         // CADCOM rows of origin "V" (sellers' visits) with the customer's and seller's data
    db::UpdateSQL usVisita;
    QueryOut quProdVend;       // ACEC11PRFO, the sellers' commissions per product or group, with FNOME and DESCRICAOGRUPO
    db::UpdateSQL usProdVend;

    // ---- fiscal rules
    QueryOut quOpReg;       // AFVC10OR, one rule (CarregaOperacaoRegra)
    QueryOut quOpRegIt;     // AFVC10ORIT of the current rule, with DESC_OP_NF
    QueryOut quOpRegCT;     // AFVC10ORCT, the tax conditions (at most 50, never deleted)
    QueryOut quOpRegCF;     // AFVC10ORCF, the classifications of a rule, with NUMERO_CF and DESCRICAO_CF
    QueryOut quOpUF;        // AFVC09OU: Tag 0 the states of an operation, Tag 1 the operations of a product
    QueryOut QuOFPR;        // AFVC09PR, the operation of a product per branch
    db::UpdateSQL usOpReg, usOpRegIt, usOpRegCT, usOpRegCF, usOpUF, usOFPR;
    // The rule register recolours its classification label (the window fills it while it is open).
    std::function<void()> RecolorirRegra;
    // Reopens quOpUF on the identifier ("O" takes a null one too) and the operation and product when given.
    void CarregaOperacaoUF(int reservado, const QString& identificador, const QString& operacao,
                           const QString& produto);
    void CarregaOperacaoRegra(int regra);
    void CarregaOperacaoRegraItem(int regra);
    void CarregaRegraXncm(int regra, const QString& condicaoExtra = {});
    void CarregaOperacaoXProduto(const QString& produto);
    // The rule register of classifications over quOpRegCF; the window's modal result.
    int CadastraRegraXncm(int regra);
    void quOpRegBeforePost(db::DataSet& ds);
    void quOpRegItBeforePost(db::DataSet& ds);
    void quOpUFBeforePost(db::DataSet& ds);
    // The operation of the item's three rates (a copy of the company's default operation made when missing)
    // into its OFCODIGO.
    void RegraItemCadastraOperacao(db::DataSet& ds);

    // ---- serial numbers and lots of one document line
    QueryOut quNumSer;      // AUGC50NS with LOCAL (the location's description); CALCNSDISPONIVEL
    db::UpdateSQL usNumSer;
    // Reopens quNumSer on the rows of the line; a failure is reported and leaves it closed.
    void CarregaNumeroSerie(const LinhaNS& l);
    // The lots of a consignment document's product less what the user's settlement line took, in the grid
    // window; the sum of the quantities, and the current row's lot in `numero`.
    double CarregaNumeroSerieAcerto(const QString& produto, const QString& documento, const QString& serie,
                                    const QString& operacao, const QString& cliente, const QString& filial,
                                    const QString& usuario, int linha, QString& numero);
    void quNumSerNewRecord(db::DataSet& ds);
    void quNumSerBeforePost(db::DataSet& ds);
    void quNumSerCalcFields(db::DataSet& ds);

    // ---- stock counts (ACEM16CG): the headers and the items of the current count
    QueryOut quCont;        // header rows (CGSEQUENCIA 0), newest first; Contador = its items
    QueryOut quContIt;      // item rows of one count with the product's columns
    db::UpdateSQL usCont, usContIt;
    // Reopens quCont on every count, newest first, positioned on the count (0: the newest).
    void CarregaContagem(int contagem);
    // Reopens quContIt on the items of the count with the extra condition ("and ..." over the product, its
    // values bound by name); in simple mode count "2" lists what differs from count 1, "3" from count 2.
    void CarregaItensContagem(int contagem, const QString& condicao, const QVariantMap& valores,
                              const QString& contagemAtual);
    void quContItNewRecord(db::DataSet& ds);
    void quContItBeforePost(db::DataSet& ds);
    void NumeraItemContagem(db::DataSet& ds);

    // ---- Z reductions of the fiscal printer: the imported days waiting to be written
    QueryOut quPreRedZ;      // ACEM14RZTM, the staged days of a period
    QueryOut quPreRedZIt;    // ACEM14RZTMIT, the breakdown of the current day
    QueryOut quRzSaidas;     // the day's documents of series "03" (read only)
    // The point-of-sale settings of "MorCfgCf.xml": CFOpCodigo, CFClCodigo, CFFilial, CFCaixa.
    db::MemTable cdsConfiguracao;
    // Reopens quPreRedZ on the days between the dates, both included.
    void CarregarPreReducao(const QDate& inicio, const QDate& fim);
    void CarregarPreITReducao(int codigo);

    // ---- small registers: currency quotes, the company's state registrations, identifiers, NCM, formulas
    QueryOut quMoedaVar{nullptr, nullptr, "quMoedaVar"};   // AGPC76MOIT, the variable quotes of a currency
    QueryOut quEmpIE{nullptr, nullptr, "quEmpIE"};         // EAIE
    QueryOut quId{nullptr, nullptr, "quId"};               // AUGC72ID, the texts of short codes per kind
    QueryOut quNCM{nullptr, nullptr, "quNCM"};             // ACEC15NC
    QueryOut quFormula{nullptr, nullptr, "quFormula"};     // AUGC55CF
    db::UpdateSQL usMoedaVar, usEmpIE, usId, usNCM, usFormula;
    QString IdentificadorCorrente;   // the kind last passed to AbreCadastroIdentificador; new rows take it
    // Reopens quEmpIE on the company's rows (every row for an empty code).
    void CarregaEmpIE(const QString& empresa);

    // ---- counts by location: the count (ACEM16CT), its successive counts (ACEM16CTDT), the counted products
    QueryOut QuContProd{nullptr, nullptr, "QuContProd"};
    QueryOut QuContProdDT{nullptr, nullptr, "QuContProdDT"};
    QueryOut QuContProdIT{nullptr, nullptr, "QuContProdIT"};
    db::UpdateSQL usContProd, usContProdDT, usContProdIT;
    // Reopens QuContProd on the count; a failure is reported and shown, without abort.
    void CarregarContagem(int contagem);
    void QuContProdITBeforePost(db::DataSet& ds);

    // ---- quoted-but-not-sold items (AVEC85LX); the quoted-products window sets its statement
    QueryOut quVendasCotado{nullptr, nullptr, "quVendasCotado"};
    db::UpdateSQL usVendasCotado;

    // ---- measures of an order item (AVEC85VEME) and of a document item (ACEM14MEME)
    QueryOut quVendaItemMed{nullptr, nullptr, "quVendaItemMed"};
    QueryOut quMovItemMed{nullptr, nullptr, "quMovItemMed"};
    db::UpdateSQL usVendaItemMed, usMovItemMed;
    void CarregaVendaItemMedida(const QString& pedido, const QString& produto, int sequencia);
    void CarregaNotaItemMedida(const QString& documento, const QString& operacao, const QString& cliente,
                               const QString& filial, const QString& serie, const QString& produto, int sequencia);

    // ---- product categories (ACEC11CAT), a product's categories (ACEC11CATPR), banners (AUGC70FT, FTID "N")
    QueryOut QuProdCat{nullptr, nullptr, "QuProdCat"};
    QueryOut QuProdXCat{nullptr, nullptr, "QuProdXCat"};
    QueryOut quBanner{nullptr, nullptr, "quBanner"};
    db::UpdateSQL usProdCat, usProdXCat, usBanner;

    // ---- a product's check list (ACEC11CK) and its values per kind (ACEC11PF; Tag 0 "PF", 1 "D", 2 "DV", 3 "GP")
    QueryOut QuProdCK{nullptr, nullptr, "QuProdCK"};
    QueryOut QuProdPF{nullptr, nullptr, "QuProdPF"};
    db::UpdateSQL usProdCK, usProdPF;

    // ---- datasets without rules of their own
    QueryOut quProdPos, quProdCalc, quLog, quMovCom, quVendaRast, quNFERetorno, QuDocRef, quImpIG,
        QuLogPersonalizado, quProdDescRelacao, QuPontuacao;
    db::UpdateSQL usNFERetorno, usProdDescRelacao;
    db::MemTable cdsFiltrosRelatorio;     // TITULO_RELATORIO, SUBTITULO_RELATORIO, FILTROS_RELATORIO
    db::Query taPesqVeic;                 // AUGC20EV, the table component (not in the catalogue)


    // Reopens quComissaoIt on the bands of the rule.
    void CarregaComissaoDesconto(int codigo);

    void quComissaoNewRecord(db::DataSet& ds);
    void quComissaoBeforePost(db::DataSet& ds);
    void quComissaoItNewRecord(db::DataSet& ds);

    // Reopens quInfo (and with it quInfoIt) on the request; 0 opens on none.
    void CarregaRequisicaoInformacao(int codigo);
    void quInfoNewRecord(db::DataSet& ds);
    void quInfoItNewRecord(db::DataSet& ds);

    // Sellers' visits. The seller's personal contact for the customer into the current visit (cleared when
    // there is none); nothing unless both codes are given.
    void PreencherPessoaContatoVisita(const QString& vendedor, const QString& cliente);
    void quVisitaNewRecord(db::DataSet& ds);
    void quVisitaBeforePost(db::DataSet& ds);
    // The customer list after a change of the visit's seller: the user's own customers for a restricted
    // seller user, else the customers linked to the seller, else every customer.
    void quVisitaVENDEDOTChange(db::Field& f);
    // The condition of a restricted seller user (" and Codigo_Representacao = ..."), "" when the user sees
    // every customer; vendedor receives the user's seller code.
    QString RestricaoVendedorUsuario(QString& vendedor);

    // Reopens quProdVend on the commission rows of a product; of a product and a seller, each narrowing only
    // when given.
    void CarregaProdutoVendedor(const QString& produto);
    void CarregaVendedorProduto(const QString& produto, const QString& vendedor);
    void quProdVendNewRecord(db::DataSet& ds);
    void quProdVendBeforePost(db::DataSet& ds);
    void NumeraProdVend(db::DataSet& ds);

    // ---- vehicles and equipment (AUGC20EV), their links, check items and product groups
    QueryOut quVeiculo{nullptr, nullptr, "quVeiculo"};
    QueryOut quVeiculoEq{nullptr, nullptr, "quVeiculoEq"};     // AUGC20EVIT with both models
    QueryOut quVeiculoIt{nullptr, nullptr, "quVeiculoIt"};     // AUGC20EVIV with the check item's columns
    QueryOut quVerificaIt{nullptr, nullptr, "quVerificaIt"};   // AUGC20IV, the check items
    QueryOut quVeicGru{nullptr, nullptr, "quVeicGru"};         // AUGC20EVGR with the group's DESCRICAO
    db::Query quVeicItem{nullptr, nullptr, "quVeicItem"};      // a check item's lookup, prepared once
    db::UpdateSQL usVeiculo, usVeiculoEq, usVeiculoIt, usVerificaIt, usVeicGru;
    void CarregaVeiculo(int veiculo);
    void CarregaVeiculoItensVerificacao(int veiculo);
    void CarregaVeiculoEquipamento(int veiculo, int equipamento);
    void CarregaVeicGrupo(int veiculo);
    // Every check item of the register for the vehicle (the ones it has are passed over silently).
    void InserirTodosItensVerificacao(int veiculo);
    // Kilometres per litre of the vehicle's latest refuelling in the period (dates may be invalid: no bound).
    double RetornaMediaConsumoVeiculo(int veiculo, const QDate& inicio, const QDate& fim);

    // ---- cargo-movement protocol (ACOC81PM) and containers (ACOC81PMIT)
    QueryOut quPMC{nullptr, nullptr, "quPMC"};
    QueryOut quContainer{nullptr, nullptr, "quContainer"};
    db::UpdateSQL usPMC, usContainer;
    int iCodigoVeiculoPMC = 0;   // the vehicle new entries take (the movement view sets and clears it)
    // Reopens quPMC: the entry, contract and vehicle when above 0, the kind ("M" also rows without kind), the
    // code-made extra condition; ordered by `ordem` (code-made) or the date.
    void CarregaPMC(int pmc, int contrato, int veiculo, const QString& tipo, const QString& ordem = {},
                    const QString& condicao = {});
    // A new entry for the purchase order, left in insert for the protocol window.
    void InserirPMCOrdemCompra(const QString& fornecedor, int pedido, double peso);
    // The arrival odometer of the vehicle's latest entry before the date; 0 when none.
    double UltimoOdometroPMC(int veiculo, const QDateTime& data);

    // ---- tyres, their moves and repairs, dimensions, brands, models and wheel positions
    QueryOut quVeicPneu{nullptr, nullptr, "quVeicPneu"};
    QueryOut quVeicMovPn{nullptr, nullptr, "quVeicMovPn"};
    QueryOut quVeicDim{nullptr, nullptr, "quVeicDim"};
    QueryOut quVeicMar{nullptr, nullptr, "quVeicMar"};
    QueryOut quVeicMod{nullptr, nullptr, "quVeicMod"};
    QueryOut quVeicModIt{nullptr, nullptr, "quVeicModIt"};
    QueryOut quVeicPos{nullptr, nullptr, "quVeicPos"};
    QueryOut quVeicConserto{nullptr, nullptr, "quVeicConserto"};
    db::UpdateSQL usVeicPneu, usVeicMovPn, usVeicDim, usVeicMar, usVeicMod, usVeicModIt, usVeicPos, usVeicConserto;
    void CarregaVeicPneu(int pneu);
    void CarregaVeicConserto(int conserto);
    void CarregaVeicPneuTroca(int troca);
    void CarregaVeicDimensao(int dimensao);
    void CarregaVeicPosicao(int posicao);
    void CarregaVeicMarca(int marca);
    void CarregaVeicModelo(int modelo, const QString& fornecedor);

    // ---- freight packagings (EMBALAGENS)
    QueryOut quEmbalagens{nullptr, nullptr, "quEmbalagens"};
    db::UpdateSQL usEmbalagens;

    // ---- purchase-order quantities by branch (ACOC80OCFL)
    QueryOut quCompraFilial{nullptr, nullptr, "quCompraFilial"};
    db::UpdateSQL usCompraFilial;
    int iCompraFilialPedido = 0, iCompraFilialSequencia = 0;   // what new rows take
    QString sCompraFilialProduto;
    void CarregaCompraItemPorFilial(int pedido, int sequencia);

    // ---- shipping values by postal code
    QueryOut quIntervaloCep{nullptr, nullptr, "quIntervaloCep"};         // AUGC80ECIC
    QueryOut quCepValorServico{nullptr, nullptr, "quCepValorServico"};   // AUGC80ECVS, 31 weight bands
    QueryOut QuFaixaIntCEP{nullptr, nullptr, "QuFaixaIntCEP"};           // AUGC80ECCF, the own bands
    QueryOut quECParam{nullptr, nullptr, "quECParam"};                   // AUGC80ECEA, the postal contract
    db::UpdateSQL usIntervaloCep, usCepValorServico, usFaixaIntCEP, usECParam;
    int iFaixaIntervaloCep = 0;   // the interval new bands take
    void CarregaFaixaIntervaloCep(int intervalo);

    // ---- delivery manifests
    QueryOut quRomaneio{nullptr, nullptr, "quRomaneio"};               // ACVC04RO
    QueryOut quNotas_Romaneio{nullptr, nullptr, "quNotas_Romaneio"};   // ACVC04ROIT with customer, operation, total
    QueryOut quNotas{nullptr, nullptr, "quNotas"};                     // the notes selection (read only)
    QueryOut quRelRomaneio{nullptr, nullptr, "quRelRomaneio"};         // the report rows
    QueryOut quTransportador{nullptr, nullptr, "quTransportador"};     // carriers
    db::MemTable jvNotasSelecionadas{"jvNotasSelecionadas"};
    db::UpdateSQL usRomaneio, usNotas_Romaneio;
    void CarregaRomaneio(int romaneio);
    void CarregaNotasRomaneio(int romaneio);
    // The e-mail to the note's seller (FOBS2 of the document's seller): a note added to the manifest, or its new
    // situation; nothing without seller or address. The note's fields by the names of quNotas_Romaneio.
    void AvisaVendedorRomaneio(db::DataSet& nota, bool adicionada, int romaneio);
    // The delivery list over quRelRomaneio (its statement is the caller's) with the company and the filter text.
    std::unique_ptr<report::Report> RelatorioRomaneio(const QString& filtros);

    // ---- the message agenda (AUGC34MA)
    QueryOut quSMSAgenda{nullptr, nullptr, "quSMSAgenda"};
    db::UpdateSQL usSMSAgenda;
    void CarregaSMS(const QString& tipo);
    // The message kind whose description is the text (the highest of equal ones); 0 when none.
    int DevolveIndiceArraySMS(const QString& descricao);
    // The text to send of an agenda row ("" when there is none); an e-commerce notice sent is marked "I".
    QString RetornaMensagem(const LinhaAgenda& l, bool confirmar, db::Database& banco, db::Transaction& transacao);
    // The row's message to the addresses with the report PDF of the report kinds; never raises.
    void EnviaEmailEstatico(const LinhaAgenda& l, const QString& destinatarios, db::Database& banco,
                            db::Transaction& transacao);
    // The e-mail of a rule for the current row of its selection, then its positive or negative statement; never
    // raises (failures go to the trace and the memo).
    void EnviaEmailDinamico(const QString& chamador, const QString& destinatarios, int regra, db::Database& banco,
                            db::Transaction& transacao, const QStringList& nomesFiltro, const QStringList& valoresFiltro,
                            QStringList* memo = nullptr);

    // ---- the report-preview database
    db::Database dbDravePreview{"dbDravePreview"};
    db::Transaction trDravePreview{nullptr, "trDravePreview"};
    QueryOut quRPPesquisa{nullptr, nullptr, "quRPPesquisa"};           // AUGC99RP of the report database
    QString sCaminhoDravePreview;   // the path of the last connection
    void dbDravePreviewBeforeConnect(db::Database& banco);
    // The report as the PDF file of the program folder (the sibling renders it); a failure only informs.
    // Refused, with a trace line, while an e-mail send holds the sending turn.
    void SalvaDpv(int relatorio, const QStringList& nomes, const QStringList& valores);

private:
    // SalvaDpv's work, for a caller that already holds the sending turn.
    void GravaPdfDravePreview(int relatorio, const QStringList& nomes, const QStringList& valores);
    void LigaProdutoVendedor(TdmGlobal& dm);
    void LigaRequisicaoInformacao(TdmGlobal& dm);
    void LigaVisita(TdmGlobal& dm);
    void DeclaraCatalogo();
    void LigaRegraFiscal();
    void LigaNumeroSerie();
    void LigaReducaoZ();
    void LigaContagem();
    void LigaVeiculo();
    void LigaPMC();
    void LigaPneu();
    void LigaEmbalagens();
    void LigaCompraFilial();
    void LigaCep();
    void LigaRomaneio();
    void LigaAgenda();
    void LigaDravePreview();
    void LigaCadastros();
    void LigaContagemLocal();
    void LigaVendasCotado();
    void LigaMedidas();
    void LigaCategorias();
    void LigaProdutoTabelas();
    void LigaNumeracaoRegistros();
    QString CodigoRegra() const;
    QString regraExcluida_, ncmExcluido_;
    std::vector<QueryOut*> queries_;
    QString textoExclusaoInfo_, textoExclusaoInfoIt_;
    TdmGlobal& dm_;
};
extern TdmOut* dmOut;

// The postal price bands: the five digits of the column names (VSVALOR00299, VSPRAZO00299, ...), the band's upper
// weight in kilograms and its label ("0,299" ... "29,999"); 31 bands, lightest first.
struct FaixaPesoCep {
    QString faixa;
    double peso;
    QString rotulo;
};
const std::vector<FaixaPesoCep>& FaixasPesoCep();
// The report PDF of the program folder ("DrvTemp/Morvanto_Preview.pdf"); with a number, the numbered one of a
// report with auxiliary reports ("DrvTemp/Morvanto_Preview0.pdf", ...).
QString ArquivoPreviewDrave(int numero = -1);
// The branch's postal contract password in clear, for the postal request only (never traced or shown).
QString SenhaContratoCorreios(int filial);

// The texts of the rule's codes, as the register shows them.
QString ComissaoPagamentoValorTexto(const QString& codigo);   // "L" "Líquido", "S" "Sem Impostos 1º Parcela", else "Bruto"
QString ComissaoVarTipoTexto(const QString& codigo);          // "Q", "V", "T", "M", "U", else "Desconto e Percentual"

// The auxiliary module's query of that name (CriarDataOut first), compared without regard to case; none (or the
// name of a data source, update object or in-memory table): "Não foi possível encontrar a query!" (no abort)
// and nullptr.
QueryOut* RetornaOutQuery(const QString& nome);

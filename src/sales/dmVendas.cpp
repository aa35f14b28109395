// The sales part of the data module: its datasets declared from the field tables, the statements and
// update objects written from them, the header code lists, the handlers of the observation, the seller
// discount account and the supervisor list, and the order loader.
#include "sales/dmVendas.h"
#include "core/uChaves.h"
#include "partners/uServicosParceiros.h"
#include "fiscal/uServicosFiscal.h"
#include "products/uServicosProdutos.h"
#include "sales/uConfiguraImpressao.h"
#include "sales/dmVendasCampos.h"
#include "sales/dmVendasInterno.h"
#include "sales/dmVendasSomasItens.h"
#include "core/uJanelasModulo.h"
#include "core/uPedidoVendaAberto.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uPesquisaProdutos.h"
#include "search/uServicosPesquisa.h"
#include "sales/uServicosVendas.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <memory>
#include <vector>
#include <QStringLiteral>
#include <initializer_list>

// Runs the sales part from registration to teardown. A static object at the end registers a
// factory, the constructor hands callbacks to the fiscal, product and partner services,
// DataModuleCreate builds the datasets and publishes them, and the destructor withdraws both. The
// field tables feed the select lists, the field declarations and the write statements, so the
// three stay in step. Loading an order opens the header first, because the items take their number
// and part of their filter from it. The last completed item load is remembered in cargaItens_,
// which lets a combined load skip a second identical query.
bool bSalvandoPedidoVendas = false;
QString sPVProdutoReferente;
int iPVSequenciaReferente = 0;

namespace {

// Used both to register the factory and to look the part up in dmVendas(); the two must agree or
// the lookup finds nothing.
const QString nomeParteVendas = QStringLiteral("Vendas");

// ---------------------------------------------------------------- header code lists
// Stored code -> shown text; `entrada` reads the same list backwards for a typed text ("" in a column
// that takes no typed text; the rule of the column decides what a text outside the list does).
struct CodigoTexto {
    const char* codigo;
    const char* texto;
    // When false, the code is still shown as text, but EntradaDoTexto passes over it, so typing
    // that text leaves the field as it was.
    bool entrada = true;
};
// Fixa compares the stored string with the list, and Inteiro does the same after reading the field
// as a number. Dominio and PrimeiroCaracter get their text from RetornaSituacaoEquivalente; they
// differ only on entry, where PrimeiroCaracter stores the first typed character and Dominio stores
// nothing.
enum class Lista { Fixa, Dominio, PrimeiroCaracter, Inteiro };
struct ListaCodigos {
    // Must name a declared header field, since DataModuleCreate looks each one up with
    // FieldByName.
    const char* coluna;
    Lista tipo;
    std::vector<CodigoTexto> codigos;   // Fixa and Inteiro
    const char* dominio = "";           // Dominio and PrimeiroCaracter
    const char* outro = nullptr;        // text of any code outside the list (nullptr: empty)
    // Decides whether DataModuleCreate installs EntradaDoTexto on the column. When false, this
    // table gives the column its display text only.
    bool temEntrada = false;
};

const std::vector<ListaCodigos>& ListasCabecalho()
{
    // The field handlers keep references to elements of this vector, so it has to stay static and
    // must not grow or be rebuilt after the first call.
    static const std::vector<ListaCodigos> l{
        // AUX2's text entry belongs to the order-kind rule; "Lista de Presente" has no entry
        {"AUX2", Lista::Fixa, {{"0", "Pedido de Venda"}, {"1", "Orçamento"}, {"2", "Fornecimento"}, {"3", "Amostras"},
                               {"4", "Lista de Presente", false}}},
        {"VENDEDOR_EMPRESA", Lista::Fixa, {{"E", "Pela Empresa"}, {"V", "Pelo Vendedor"}, {"I", "Pela Internet"}}, "",
         nullptr, true},
        {"VEREDESPACHOTIPO", Lista::Fixa, {{"1", "1 - CIF"}, {"2", "2 - FOB"}}},
        {"VEENVIOUEMAILSIT", Lista::Fixa, {{"S", "Sim"}, {"N", "Não"}}},
        {"VETELEENTREGA", Lista::Fixa, {{"S", "Sim"}, {"B", "Baixado"}}, "", "Não"},
        {"VESERIENF", Lista::Fixa, {{"01", "Formulário"}, {"E1", "Eletrônico"}}, "", nullptr, true},
        {"VEINDPRES", Lista::Inteiro,
         {{"0", "0 - Não se aplica"}, {"1", "1 - Operação Presencial"}, {"2", "2 - Operação não Presencial, pela Internet"},
          {"3", "3 - Operação não Presencial, Teleatendimento"}, {"4", "4 - NFC-e em operação com entrega em domicílio"},
          {"9", "9 - Operação não presencial, outros"}},
         "", nullptr, true},
        {"FRETE", Lista::PrimeiroCaracter, {}, "FRETE", nullptr, true},
        {"VEFRETEREDESPACHO", Lista::PrimeiroCaracter, {}, "FRETE", nullptr, true},
        {"VECREDITO", Lista::Dominio, {}, "SIMNAO"},
        {"VERECIBO", Lista::Dominio, {}, "SIMNAO"},
        {"VECONSUMIDORFINAL", Lista::Dominio, {}, "SIMNAO"},
        {"TIPO_PAGAMENTO", Lista::Dominio, {}, "CLIENTEPAGAMENTO"},
        {"VETIPOPAGAMENTO", Lista::Dominio, {}, "CRTIPO"},
    };
    // The same vector serves the header fields and the AUX2 lookup offered to the search windows,
    // so a text changed here changes in both.
    return l;
}

// Turns a stored value into its display text, choosing the source by list type: the domain lookup
// or the list held here.
QString TextoDoCodigo(const ListaCodigos& l, const db::Field& f)
{
    // A null in a Fixa column goes on to the search so that `outro` can apply: a null
    // VETELEENTREGA matches neither S nor B and shows "Não". In the other types null shows as
    // empty; without this test an Inteiro column could show the text of a number nobody stored.
    if (f.IsNull() && l.tipo != Lista::Fixa)
        return {};
    // Inteiro turns the number back into plain digits so that it can be compared with the codes: a
    // stored 2 becomes "2" and finds "2 - Operação não Presencial, pela Internet".
    const QString codigo = l.tipo == Lista::Inteiro ? QString::number(f.AsInteger()) : f.AsString();
    if (l.tipo == Lista::Dominio || l.tipo == Lista::PrimeiroCaracter)
        return RetornaSituacaoEquivalente(codigo, QString::fromLatin1(l.dominio));
    // The first match wins, so a code repeated in a list would only ever show its first text.
    for (const CodigoTexto& c : l.codigos)
        if (codigo == QString::fromUtf8(c.codigo))
            return QString::fromUtf8(c.texto);
    return l.outro ? QString::fromUtf8(l.outro) : QString();
}

// The reverse of TextoDoCodigo, called when a text is typed or picked in a column whose list has
// temEntrada. What happens to an unknown text depends on the type: Fixa keeps the old value,
// Inteiro stores 0.
void EntradaDoTexto(const ListaCodigos& l, db::Field& f, const QString& texto)
{
    switch (l.tipo) {
    case Lista::PrimeiroCaracter:
        // Relies on domain texts that begin with their one-character code. An empty text stores an
        // empty string, because left(1) of nothing is nothing.
        f.SetAsString(texto.left(1));
        return;
    case Lista::Inteiro: {
        bool ok = false;
        // Takes what stands before the first hyphen: "4 - NFC-e em operação..." gives "4 ",
        // trimmed to 4, and the later hyphen in NFC-e does no harm. A bare "4" works too, as
        // section returns the whole text when there is no hyphen.
        const int n = texto.section('-', 0, 0).trimmed().toInt(&ok);
        // Text without a leading number, an empty one included, is stored as 0, which this list
        // shows as "0 - Não se aplica".
        f.SetAsInteger(ok ? n : 0);
        return;
    }
    case Lista::Fixa:
        // The comparison is exact, with case and accents: "Pela Empresa" stores E, while "pela
        // empresa" matches nothing.
        for (const CodigoTexto& c : l.codigos)
            if (c.entrada && texto == QString::fromUtf8(c.texto)) {
                f.SetAsString(QString::fromUtf8(c.codigo));
                return;
            }
        return;   // other texts change nothing
    // No Dominio list sets temEntrada, so the handlers installed in DataModuleCreate do not come
    // this way.
    case Lista::Dominio:
        return;
    }
}

// ---------------------------------------------------------------- statements from the field tables
QStringList SelecaoJuncoes(const std::vector<vendas::CampoVenda>& campos, bool semColunasOperacao)
{
    QStringList colunas;
    for (const vendas::CampoVenda& c : campos) {
        // Only fields marked NaoGravado that also have an origin belong here. Written columns
        // already arrive through ped.* or it.*, and selecting them again would return them twice.
        if (!(c.opcoes & vendas::NaoGravado) || !*c.origem)
            continue;
        const QString nome = QString::fromLatin1(c.nome);
        // Only the header's refresh statement asks for this. The four columns are dropped from its
        // select list while the joins stay the same.
        if (semColunasOperacao && QStringList{"DESC_OP_NF", "COD_OP", "COD_NATUREZA", "DESC_RAMO"}.contains(nome))
            continue;
        const QString origem = QString::fromLatin1(c.origem);
        // The alias is needed because a field is matched to its column by name. An origin
        // ope.COD_OP for a field COD_OP goes out unchanged, whatever the case; for a field of
        // another name it becomes "ope.COD_OP as" that name. An origin without a dot yields an
        // empty section and so gets the alias.
        colunas << (origem.section('.', 1).compare(nome, Qt::CaseInsensitive) == 0 ? origem : origem + " as " + nome);
    }
    return colunas;
}

// Lists the columns for the insert and update statements. NaoDeclarado is not tested, so a column
// kept out of the dataset's fields still enters the statements unless it is also marked NaoGravado
// or Calculado.
QStringList ColunasGravadas(const std::vector<vendas::CampoVenda>& campos)
{
    QStringList r;
    for (const vendas::CampoVenda& c : campos)
        if (!(c.opcoes & (vendas::NaoGravado | vendas::Calculado)))
            r << QString::fromLatin1(c.nome);
    return r;
}

// Writes the three statements of an update object. Columns A and B with key A give "insert into T
// (A, B) values (:A, :B)" and "update T set A = :A, B = :B where A = :OLD_A". Both lists need at
// least one name, or the SQL is left incomplete.
void MontaGravacao(db::UpdateSQL& u, const QString& tabela, const QStringList& colunas, const QStringList& chave)
{
    QStringList valores, atribuicoes, antiga;
    for (const QString& c : colunas) {
        valores << ":" + c;
        atribuicoes << c + " = :" + c;
    }
    // The OLD_ parameters carry the key as it was before the edit. With the new value instead, a
    // row whose key column was changed would no longer be found.
    for (const QString& k : chave)
        antiga << k + " = :OLD_" + k;
    u.InsertSQL = {"insert into " + tabela + " (" + colunas.join(", ") + ")", "values (" + valores.join(", ") + ")"};
    u.ModifySQL = {"update " + tabela + " set " + atribuicoes.join(", "), "where " + antiga.join(" and ")};
    u.DeleteSQL = {"delete from " + tabela, "where " + antiga.join(" and ")};
}

// Left joins keep the order in the result when a customer, operation or payment table is absent.
// AUGC0301 is joined twice, as cli for codigo_cliente and as ent for codigo_entrega; ramo hangs on
// cli, so an order without a customer row has no ramo columns either.
const QStringList juncoesVenda{
    "from AVEC8501 ped",
    "left outer join AFVC0901 ope on ope.COD_OP = " + chaves::SQLOperacao("ped.operacao"),
    "left outer join AUGC0301 cli on cli.codigo_cliente = ped.codigo_cliente",
    "left outer join AUGC0301 ent on ent.codigo_cliente = ped.codigo_entrega",
    "left outer join RAMO ramo on ramo.cod_ramo = cli.ramo",
    "left outer join AFVT0101 tab on tab.codigo = ped.tabela_vencimento"};

// The item row survives a product that is no longer registered. The mar columns are reached
// through prod and are then empty as well, while gru depends on the item's own GRCODIGO.
const QStringList juncoesVendaItem{
    "from AVEC85IT it",
    "left outer join ACEC1101 prod on prod.codigo = it.codigo",
    "left outer join ACEC1201 gru on gru.codigo = it.GRCODIGO",
    "left outer join ACEC1301 mar on mar.codigo = prod.Cod_Emb_Colecao"};

} // namespace

// ---------------------------------------------------------------- field declaration
void vendas::DeclaraCampos(db::DataSet& ds, const std::vector<CampoVenda>& campos)
{
    for (const CampoVenda& c : campos) {
        // Such columns get no field object here, so code that needs one cannot count on finding it
        // under FieldByName.
        if (c.opcoes & NaoDeclarado)
            continue;
        // A calculated field has no column in the query; its value has to come from the dataset's
        // OnCalcFields handler.
        db::Field& f = ds.AddField(QString::fromLatin1(c.nome), c.tipo, c.tamanho,
                                   (c.opcoes & Calculado) ? db::FieldKind::fkCalculated : db::FieldKind::fkData);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        f.Required = c.opcoes & Obrigatorio;
        f.ReadOnly = c.opcoes & SoLeitura;
        f.DisplayFormat = QString::fromLatin1(TextoFormato(c.formato));
        if (c.formato == Formato::Hora)
            f.EditMask = QStringLiteral("!90:00;1;_");
    }
}

// ---------------------------------------------------------------- the part
TdmVendas* dmVendas() { return dmGlobal ? dmGlobal->ParteDe<TdmVendas>(nomeParteVendas) : nullptr; }

// All the datasets share the module's one database and transaction, so a commit or rollback there
// concerns them all. Each callback below captures `this`, so one added here also needs clearing in
// the destructor.
TdmVendas::TdmVendas(TdmGlobal& dm)
    : quVenda(&dm.Database1, &dm.IBTransaction1, "quVenda"),
      quVendaItem(&dm.Database1, &dm.IBTransaction1, "quVendaItem"),
      quVendaObs(&dm.Database1, &dm.IBTransaction1, "quVendaObs"),
      quVendaItemDS(&dm.Database1, &dm.IBTransaction1, "quVendaItemDS"),
      quVendSuper(&dm.Database1, &dm.IBTransaction1, "quVendSuper"),
      QuTotalizaVenda(&dm.Database1, &dm.IBTransaction1, "QuTotalizaVenda"),
      quTabVenc(&dm.Database1, &dm.IBTransaction1, "quTabVenc"),
      quTabVencDF(&dm.Database1, &dm.IBTransaction1, "quTabVencDF"),
      quAmbientes(&dm.Database1, &dm.IBTransaction1, "quAmbientes"),
      quAmbientesPedido(&dm.Database1, &dm.IBTransaction1, "quAmbientesPedido"),
      somasItens_(std::make_unique<vendas::SomasItensPedido>(dm)),
      dm_(dm)
{
    // the order a fiscal document's serial numbers come from
    ServicosFiscal().CarregaPedidoVenda = [this](const QString& numero) { CarregaPedidoVenda(numero); };
    ServicosFiscal().CarregaPedidoVendaItem = [this](const QString& numero, const QString& filtro,
                                                     const QString& ordem, bool ocultarColecao) {
        CarregaPedidoVendaItem(numero, filtro, ordem, ocultarColecao);
    };
    // the order's rules a document line runs
    ServicosFiscal().VerificaVendaProdutoRepetido = [this](const QString& produto, const QString& coluna, db::DataSet& ds,
                                                           const QString& quantidade, const QString& condicao,
                                                           const QString& tabela) {
        VerificaVendaProdutoRepetido(produto, coluna, ds, quantidade, condicao, tabela);
    };
    ServicosFiscal().DescontoCalculado = [this](const QString& cliente, const QString& operacao, const QString& tabela,
                                                const QString& grupo, double desconto, const QString& produto) {
        return DescontoCalculado(cliente, operacao, tabela, grupo, desconto, produto);
    };
    // the order's rules on a product, for the product, cost and purchase rules
    TServicosProdutos& p = ServicosProdutos();
    p.CarregaImpostosDefault = [this](db::Query& q) { CarregaImpostosDefault(q); };
    p.VerificaVendaProdutoRepetido = [this](const QString& produto, const QString& coluna, db::DataSet& ds,
                                            const QString& quantidade, const QString& condicao, const QString& tabela) {
        VerificaVendaProdutoRepetido(produto, coluna, ds, quantidade, condicao, tabela);
    };
    p.ImportaObservacaoAdicional = [this](const QString& co, const QString& so, const QString& to, const QString& cd,
                                          const QString& sd, const QString& td) {
        ImportaObservacaoAdicional(co, so, to, cd, sd, td);
    };
    p.RetornarPrecoFaixaClienteDesconto = [this](const QString& cliente, const QString& produto) {
        return RetornarPrecoFaixaClienteDesconto(cliente, produto);
    };
    p.ProdutoEmPromocao = &TdmVendas::ProdutoEmPromocao;
    p.RetornaValorProdutoEmPromocao = [this](const QString& produto, double quantidade, double preco,
                                             const QDateTime& inicio) {
        return RetornaValorProdutoEmPromocao(produto, quantidade, preco, inicio);
    };
    // the order's rules on a customer or a seller, for the partner windows
    TServicosParceiros& c = ServicosParceiros();
    c.CarregaTabelaVencimento = [this](const QString& codigo) { CarregaTabelaVencimento(codigo); };
    // Gives out the dataset itself, not a copy: a partner window that moves or closes it does so
    // for this part too.
    c.TabelasVencimento = [this]() -> db::Query& { return quTabVenc; };
    c.GerarCreditoPontuacaoCliente = [this] { GerarCreditoPontuacaoCliente(); };
    c.InserirPedidoVendaCliente = [this](const QString& cliente, bool fechar) { InserirPedidoVendaCliente(cliente, fechar); };
    c.InsereTabelaFlex = [this](const QString& tipo, const QString& pedido, const QString& sequencia,
                                const QString& vendedor, const QString& produto, double credito, double debito,
                                double valor, double desconto, double descontoPerc) {
        InsereTabelaFlex(tipo, pedido, sequencia, vendedor, produto, credito, debito, valor, desconto, descontoPerc);
    };
    c.ItensTabelaFlex = [this]() -> db::Query& { return quVendaItemDS; };
}

int TdmVendas::LeiturasCompletasItens() const { return somasItens_->LeiturasCompletas(); }

// Withdraws the callbacks first, so no other module can call into a half-destroyed object, and
// then closes and unregisters the datasets.
TdmVendas::~TdmVendas()
{
    ServicosFiscal().CarregaPedidoVenda = nullptr;
    ServicosFiscal().CarregaPedidoVendaItem = nullptr;
    ServicosFiscal().VerificaVendaProdutoRepetido = nullptr;
    ServicosFiscal().DescontoCalculado = nullptr;
    // only the members this part fills: the catalogue's stay registered
    TServicosProdutos& p = ServicosProdutos();
    p.CarregaImpostosDefault = nullptr;
    p.VerificaVendaProdutoRepetido = nullptr;
    p.ImportaObservacaoAdicional = nullptr;
    p.RetornarPrecoFaixaClienteDesconto = nullptr;
    p.ProdutoEmPromocao = nullptr;
    p.RetornaValorProdutoEmPromocao = nullptr;
    TServicosParceiros& c = ServicosParceiros();
    c.CarregaTabelaVencimento = nullptr;
    c.TabelasVencimento = nullptr;
    c.GerarCreditoPontuacaoCliente = nullptr;
    c.InserirPedidoVendaCliente = nullptr;
    c.InsereTabelaFlex = nullptr;
    c.ItensTabelaFlex = nullptr;
    // Resets both accessors of the open order together; they return references to quVenda and
    // quVendaItem, which are about to go.
    PedidoVendaAberto() = {};
    ServicosPesquisa().CarregaPedidoVenda = nullptr;
    ServicosPesquisa().quVendaAUX2GetText = nullptr;
    ServicosPesquisa().CarregarAmbientesPedido = nullptr;
    ServicosPesquisa().CarregarAmbientesCadastro = nullptr;
    ServicosPesquisa().CarregaTabelaVencimentoDF = nullptr;
    ServicosPesquisa().VerificaRestricaoVendedor = nullptr;
    ServicosPesquisa().InseriProdutoPendencia = nullptr;
    DesligaServicosUniao();
    ServicosPrincipal().LocalizaTabVenc = nullptr;
    // The fiscal part may already be gone, in which case its hooks went with it and there is
    // nothing to clear.
    if (TdmFiscal* fiscal = dmFiscal()) {
        fiscal->NFVerificaMedidaItem = nullptr;
        fiscal->AbreSituacaoPedidoVenda = nullptr;
        fiscal->VerificaVinculoRomaneioAcem14it = nullptr;
    }
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{&quVenda, &quVendaItem, &quVendaObs, &quVendaItemDS,
                                                             &quVendSuper, &quTabVenc, &quTabVencDF, &quAmbientes,
                                                             &quAmbientesPedido}) {
        // closed here while every member lives: an order's close rules reach its item datasets, which the
        // members' own destruction would already have freed
        ds->BeforeClose = nullptr;
        // Cleared with BeforeClose so that no closing rule runs during teardown.
        ds->AfterClose = nullptr;
        // An exception leaving a destructor would end the program. Swallowing it here also lets
        // the remaining datasets be closed and unregistered.
        try {
            ds->Close();
        } catch (...) {
        }
        // The module and the search registry hold on to the dataset's address, so both must let go
        // before the member is destroyed.
        dm_.RemoverDataSet(*ds);
        DataSetsPesquisa().Solta(*ds);
    }
}

// Builds each dataset in a fixed order: SQL, fields, write statements, then handlers. The handlers
// and labels need declared fields, and registration and publication come last, so other modules
// receive finished datasets.
void TdmVendas::DataModuleCreate(TdmGlobal& dm)
{
    using namespace vendas;
    // ---- header
    // the joined columns come before ped.*: the order table also has a VAL_ITEM_IPI of its own, and the field takes
    // the first column of its name, which must be the operation's
    quVenda.SQL = QStringList{"select " + SelecaoJuncoes(CamposVenda(), false).join(", ") + ", ped.*"} + juncoesVenda +
                  QStringList{"where ped.numero_pedido = :pcod"};
    DeclaraCampos(quVenda, CamposVenda());
    MontaGravacao(usVenda, "AVEC8501", ColunasGravadas(CamposVenda()), {"NUMERO_PEDIDO"});
    // Reads the row back by its own NUMERO_PEDIDO, where the opening query uses the pcod parameter
    // set by the loader.
    usVenda.RefreshSQL = QStringList{"select " + SelecaoJuncoes(CamposVenda(), true).join(", ") + ", ped.*"} +
                         juncoesVenda + QStringList{"where ped.NUMERO_PEDIDO = :NUMERO_PEDIDO"};
    quVenda.UpdateObject = &usVenda;
    dm.LigarTrace(quVenda);
    quVenda.OnCalcFields = [this](db::DataSet& ds) { quVendaCalcFields(ds); };
    for (const ListaCodigos& l : ListasCabecalho()) {
        db::Field& f = quVenda.FieldByName(QString::fromLatin1(l.coluna));
        // The reference to `l` stays valid because the list is static. The unnamed flag is
        // ignored, so the same text appears whether the field is being shown or edited.
        f.OnGetText = [&l](db::Field& campo, QString& texto, bool) { texto = TextoDoCodigo(l, campo); };
        if (l.temEntrada)
            f.OnSetText = [&l](db::Field& campo, const QString& texto) { EntradaDoTexto(l, campo, texto); };
    }

    // ---- items: follow the header; every post re-reads the row
    quVendaItem.SQL = QStringList{"select it.*, " + SelecaoJuncoes(CamposVendaItem(), false).join(", ")} +
                      juncoesVendaItem + QStringList{"where it.numero_pedido = :numero_pedido", "order by It.cod"};
    DeclaraCampos(quVendaItem, CamposVendaItem());
    chaves::DigitacaoNaFormaUnica(quVendaItem);
    // Has to follow DeclaraCampos, which sets every label from the field table and would overwrite
    // this one.
    quVendaItem.FieldByName("MARGEM_LUCRO").DisplayLabel = QStringLiteral("Margem de Lucro (Parâmetro)");
    // Three columns identify an item, and the refresh statement below uses the same three. A
    // change to the key has to be made in both places.
    MontaGravacao(usVendaItem, "AVEC85IT", ColunasGravadas(CamposVendaItem()), {"COD", "CODIGO", "NUMERO_PEDIDO"});
    usVendaItem.RefreshSQL = QStringList{"select it.*, " + SelecaoJuncoes(CamposVendaItem(), false).join(", ")} +
                             juncoesVendaItem +
                             QStringList{"where it.COD = :COD and it.CODIGO = :CODIGO and it.NUMERO_PEDIDO = :NUMERO_PEDIDO"};
    quVendaItem.UpdateObject = &usVendaItem;
    // The joined product, group and collection columns are not written by the post, so only the
    // re-read brings them into line after the product code of a line changes.
    quVendaItem.ForcedRefresh = true;
    quVendaItem.SetMasterSource(&quVenda);
    dm.LigarTrace(quVendaItem);
    quVendaItem.OnCalcFields = [this](db::DataSet& ds) { quVendaItemCalcFields(ds); };

    // ---- observation
    quVendaObs.SetSQLText("select * from AVEC85VO where VECODIGO = :veCodigo");
    db::Field& veCodigo = quVendaObs.AddField("VECODIGO", db::FieldType::ftString, 20);
    veCodigo.DisplayLabel = QStringLiteral("Código");
    veCodigo.Required = true;
    quVendaObs.AddField("VOTEXTO", db::FieldType::ftMemo).DisplayLabel = QStringLiteral("Observação");
    usVendaObs.InsertSQL = {"insert into AVEC85VO (VECODIGO, VOTEXTO) values (:VECODIGO, :VOTEXTO)"};
    // VECODIGO appears twice on purpose: the new number is set, while the row is found by the old
    // one.
    usVendaObs.ModifySQL = {"update AVEC85VO set VECODIGO = :VECODIGO, VOTEXTO = :VOTEXTO where VECODIGO = :OLD_VECODIGO"};
    usVendaObs.DeleteSQL = {"delete from AVEC85VO where VECODIGO = :OLD_VECODIGO"};
    quVendaObs.UpdateObject = &usVendaObs;
    dm.LigarTrace(quVendaObs);
    {
        // Keeps the handler present after LigarTrace so that the new one can call it; a plain
        // assignment would drop it. This block therefore has to stay after the LigarTrace call.
        auto trace = quVendaObs.BeforeOpen;
        quVendaObs.BeforeOpen = [this, trace](db::DataSet& ds) {
            // The number is read at each opening, so the observation is that of the order current
            // at that moment. With the header closed or empty the parameter is an empty string.
            quVendaObs.ParamByName("veCodigo").SetAsString(
                quVenda.Active() && !quVenda.IsEmpty() ? quVenda.FieldByName("NUMERO_PEDIDO").AsString() : QString());
            if (trace)
                trace(ds);
        };
    }
    quVendaObs.BeforePost = [this](db::DataSet& ds) {
        // Ties a new observation to the current order and fills the required VECODIGO, so the user
        // never types it. The header must be open when the observation is posted.
        ds.FieldByName("VECODIGO").SetAsString(quVenda.FieldByName("NUMERO_PEDIDO").AsString());
    };

    // ---- seller discount account
    quVendaItemDS.SQL = {
        "select ds.ITDSTIPO, ds.PRCODIGO, fo.FNOME, ds.VECODIGO as NUMERO_PEDIDO, ds.ITUSUARIO, ds.ITDATA,",
        "  coalesce(ped.DATA_EMISSAO, ds.ITDATA, cast('01/01/2000' as timestamp)) as DATA_EMISSAO,",
        "  coalesce(prod.DESCRICAO, 'ACERTO') as DESCRICAO,",
        "  sum(ds.ITDSVALORDEBITO) as DEBITO, sum(ds.ITDSVALORCREDITO) as CREDITO,",
        "  sum(case when ds.PRCODIGO = 'ACERTO' then ds.ITDSVALOR else 0 end) as VALORACERTO,",
        "  sum(ds.ITDSDESCONTO) as DESCONTO",
        "from AVEC85ITDS ds",
        "left outer join AVEC8501 ped on ped.NUMERO_PEDIDO = ds.VECODIGO",
        "left outer join ACEC1101 prod on prod.CODIGO = ds.PRCODIGO",
        "left outer join AUGC0501 fo on fo.FCOD = ds.FCOD and fo.FTIPO = 'V'",
        "where ds.FCOD = :Vendedor",
        "  and ((ped.DATA_EMISSAO between :dDataIni and :dDataFim) or (ds.ITDATA between :dDataIni and :dDataFim)",
        "    or (ped.DATA_EMISSAO is null and ds.ITDATA is null",
        "        and cast('01/01/2000' as timestamp) between :dDataIni and :dDataFim))",
        "group by ds.ITDSTIPO, ds.PRCODIGO, fo.FNOME, ds.VECODIGO, ds.ITUSUARIO, ds.ITDATA,",
        "  coalesce(ped.DATA_EMISSAO, ds.ITDATA, cast('01/01/2000' as timestamp)), coalesce(prod.DESCRICAO, 'ACERTO')",
        "order by 7, 4"};
    // The query takes an entry when either the order's date or its own lies in the period, but
    // shows the order's date first: an order of March with an entry of April appears in an April
    // listing under its March date. Entries with neither date count as 01/01/2000. VALORACERTO
    // adds up only the ACERTO lines.
    for (const char* c : {"DEBITO", "CREDITO", "VALORACERTO", "DESCONTO"})
        quVendaItemDS.AddField(c, db::FieldType::ftFloat).DisplayFormat = TextoFormato(Formato::Moeda);
    quVendaItemDS.AddField("ITDSTIPO", db::FieldType::ftString, 1);
    quVendaItemDS.AddField("FNOME", db::FieldType::ftString, 60);
    quVendaItemDS.AddField("NUMERO_PEDIDO", db::FieldType::ftString, 20);
    quVendaItemDS.AddField("PRCODIGO", db::FieldType::ftString, 11);
    quVendaItemDS.AddField("DESCRICAO", db::FieldType::ftString, 40);
    quVendaItemDS.AddField("ITUSUARIO", db::FieldType::ftString, 50);
    // This is column 7 of the query and NUMERO_PEDIDO is column 4; "order by 7, 4" sorts by these
    // positions, so inserting a column before them changes the sorting.
    quVendaItemDS.AddField("DATA_EMISSAO", db::FieldType::ftDateTime).DisplayFormat = TextoFormato(Formato::Data);
    dm.LigarTrace(quVendaItemDS);

    // ---- supervisors
    quVendSuper.SQL = {"select FCOD, FNOME from AUGC0501",
                       "where FTIPO = 'V' and FOVENDEDORTIPO = 'S' and coalesce(FOCLASSIFICACAO, '') <> '5'",
                       "order by FNOME"};
    // The coalesce in the query keeps sellers with a null FOCLASSIFICACAO: in SQL null <> '5' is
    // not true, and the bare comparison would drop them.
    quVendSuper.AddField("FCOD", db::FieldType::ftString, 5).Required = true;
    quVendSuper.AddField("FNOME", db::FieldType::ftString, 60);
    dm.LigarTrace(quVendSuper);
    quVendSuper.AfterOpen = [](db::DataSet& ds) {
        Log("[" + ds.Name + "Open]", "***FIM");
        ds.MoveBy(7);   // fetches the first rows of the list
        // Puts the cursor back on the first supervisor after the fetch.
        ds.First();
    };

    CriaTabelasVencimento(dm);
    CriaAmbientes(dm);
    LigaRegrasCabecalho(dm);
    LigaRegrasItem();
    // The destructor walks the same nine datasets. One added here has to be added there, or the
    // module keeps a pointer to a destroyed member.
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{&quVenda, &quVendaItem, &quVendaObs, &quVendaItemDS,
                                                             &quVendSuper, &quTabVenc, &quTabVencDF, &quAmbientes,
                                                             &quAmbientesPedido})
        dm.RegistrarDataSet(*ds);
    PedidoVendaAberto().Cabecalho = [this]() -> db::DataSet& { return quVenda; };
    PedidoVendaAberto().Itens = [this]() -> db::DataSet& { return quVendaItem; };
    ServicosPesquisa().CarregaPedidoVenda = [this](const QString& numero) { CarregaPedidoVenda(numero); };
    // Gives the AUX2 text for a bare code, for callers that have no header field at hand. An
    // unknown code gives an empty string.
    ServicosPesquisa().quVendaAUX2GetText = [](const QString& codigo) {
        for (const ListaCodigos& l : ListasCabecalho())
            if (qstrcmp(l.coluna, "AUX2") == 0)
                for (const CodigoTexto& c : l.codigos)
                    if (codigo == QString::fromLatin1(c.codigo))
                        return QString::fromUtf8(c.texto);
        return QString();
    };
    ServicosPesquisa().CarregarAmbientesPedido = [this](const QString& numero) { CarregarAmbientesPedido(numero); };
    ServicosPesquisa().CarregarAmbientesCadastro = [this] { CarregarAmbientesCadastro(); };
    ServicosPesquisa().CarregaTabelaVencimentoDF = [this](const QString& tabela) { CarregaTabelaVencimentoDF(tabela); };
    // Plain pointers to members of this object; the destructor takes them back through Solta.
    DataSetsPesquisa().quTabVenc = &quTabVenc;
    DataSetsPesquisa().quTabVencDF = &quTabVencDF;
    DataSetsPesquisa().quAmbientesPedido = &quAmbientesPedido;
    DataSetsPesquisa().quAmbientes = &quAmbientes;
    // a pending item picked in the grid window goes into the current order (the origin as its observation)
    ServicosPesquisa().InseriProdutoPendencia = [this](const QString& pedido, int, const QString& produto, double quantidade,
                                                      double desconto, const QString& origem) {
        // The grid's unnamed integer argument is not used; the other values are copied into the
        // new item.
        ItemNovo i;
        i.produto = produto;
        i.pedido = pedido;
        i.quantidade = quantidade;
        i.desconto = desconto;
        i.observacao = origem;
        // The insertion counts as done only with a result above zero, so 0 and negative results
        // both reach the grid as false.
        return InseriProdutoPendencia(i) > 0;
    };
    // the customer search narrowed to the logged seller's customers, as the order rules restrict them
    ServicosPesquisa().VerificaRestricaoVendedor = [this](const QString& campoVendedor, const QString&) {
        const QString condicao = RestricaoVendedor(campoVendedor);
        // No restriction returns an empty list and not a list holding an empty string, which the
        // caller could otherwise add to its query as a blank condition. The second argument plays
        // no part.
        return condicao.isEmpty() ? QStringList() : QStringList{condicao};
    };
    LigaServicosUniao();
    // the fiscal part is created before this one (parts are made in name order)
    if (TdmFiscal* fiscal = dmFiscal()) {
        fiscal->NFVerificaMedidaItem = [this](bool abrirJanela) { NFVerificaMedidaItem(abrirJanela); };
        // a deleted document reopens its order and releases its packing-list links
        fiscal->AbreSituacaoPedidoVenda = [this](const QString& pedido, const QString& documento, const QString& serie,
                                                 const QString& cliente, const QString& operacao, const QString& filial,
                                                 bool item) {
            AbreSituacaoPedidoVenda(pedido, documento, serie, cliente, operacao, filial, item);
        };
        fiscal->VerificaVinculoRomaneioAcem14it = [this](const QString& documento, const QString& serie,
                                                         const QString& filial, const QString& cliente,
                                                         const QString& operacao, const QString& marca) {
            VerificaVinculoRomaneioAcem14it(documento, serie, filial, cliente, operacao, marca);
        };
    }
}

// ---------------------------------------------------------------- loader
void TdmVendas::CarregaPedidoVenda(const QString& numero)
{
    TraceScope t("[TdmGlobal.CarregaPedidoVenda]");
    t("Pedido: " + numero);
    // Closing first makes the new number take effect, since the parameter is read when the query
    // opens.
    quVenda.Close();
    quVenda.ParamByName("pcod").SetAsString(numero);
    try {
        quVenda.Open();
    } catch (const std::exception& e) {
        // The first failure is reported with the order number and the opening is tried once more.
        // A second failure is not caught here and goes to the caller.
        TratarExcecaoBanco("CarregaPedidoVenda", e, numero);
        // the fields made at run time go with the close; the declared ones stay
        quVenda.Close();
        quVenda.Open();
    }
    // The header's own rules may already have opened the items while it was loading; this covers
    // the case where they did not.
    if (!quVendaItem.Active()) {
        // When no order was found the items are asked for under an empty number, so the dataset is
        // open and usable instead of closed.
        quVendaItem.ParamByName("numero_pedido").SetAsString(quVenda.IsEmpty() ? QString() : numero);
        quVendaItem.Open();
    }
}

// ---------------------------------------------------------------- item loading
void TdmVendas::CarregaPedidoVendaItem(const QString& numero, const QString& filtroEntregue, const QString& ordem,
                                       bool ocultarColecao)
{
    // The common form: the closed-collection exception is checked, and no extra condition is
    // added.
    CarregaPedidoVendaItemAvancado(numero, filtroEntregue, ordem, ocultarColecao, true, {});
}

// Builds the item query without touching the dataset, so CarregaPedidoVendaComItens can also call
// it just to compare. The first element must stay the complete select line, because the loader
// reuses it for the refresh. The result depends on the active window and the open header as well
// as on the arguments.
QStringList TdmVendas::SqlItensPedido(const QString& numero, const QString& filtroEntregue, const QString& ordem,
                                      bool ocultarColecao, bool verificarColecao, const QString& condicaoExtra)
{
    using namespace vendas;
    QStringList sql{"select it.*, " + SelecaoJuncoes(CamposVendaItem(), false).join(", ")};
    sql << juncoesVendaItem << "where it.numero_pedido = :numero_pedido";
    // A false condition gives an open dataset with its columns and no rows, whatever the table
    // holds under a blank number.
    if (numero.trimmed().isEmpty())
        sql << " and 1=2 ";
    // Goes in as it stands after the where line, so the text has to bring its own leading "and".
    if (!condicaoExtra.trimmed().isEmpty())
        sql << " " + condicaoExtra;
    if (ocultarColecao) {
        // closed-collection lines stay visible on a sales order in the order window under PVCONTACOMISSAO "5"
        const QWidget* ativa = QApplication::activeWindow();
        // Every test must hold: with verificarColecao false, another window active, the header
        // closed or an AUX2 other than "0", the closed-collection lines are hidden. Active and
        // IsEmpty come before FieldByName so that no value is read without a current order.
        const bool mostrar = verificarColecao && dm_.ParamEmpresa("PVCONTACOMISSAO").trimmed() == "5" && ativa &&
                             ativa->objectName() == "fmVendas" && quVenda.Active() && !quVenda.IsEmpty() &&
                             quVenda.FieldByName("AUX2").AsString() == "0";
        if (!mostrar)
            sql << "and (it.OBS is null or it.OBS <> 'COLECAO FECHADA')";
    }
    const QString entregue = filtroEntregue.trimmed().toUpper();
    // S and E have the same effect and hide the lines marked E; case and outer blanks do not
    // matter. Other values, the empty one included, add no delivery filter. Lines with a null
    // VEITENTREGA are kept explicitly, since null <> 'E' is not true.
    if (entregue == "S" || entregue == "E")
        sql << "and (it.VEITENTREGA is null or it.VEITENTREGA <> 'E')";
    // A given order has to be the whole clause with its "order by", and it must remain the last
    // part of the statement.
    sql << (ordem.trimmed().isEmpty() ? QStringLiteral("order by it.VEITORDEM,it.cod") : ordem);
    return sql;
}

void TdmVendas::CarregaPedidoVendaItemAvancado(const QString& numero, const QString& filtroEntregue,
                                               const QString& ordem, bool ocultarColecao, bool verificarColecao,
                                               const QString& condicaoExtra)
{
    TraceScope t("[TdmGlobal.CarregaPedidoVendaItemAvancado]");
    using namespace vendas;
    const QStringList sql = SqlItensPedido(numero, filtroEntregue, ordem, ocultarColecao, verificarColecao,
                                           condicaoExtra);
    // Forgotten before the load starts: if opening fails, no record is left claiming that these
    // items were loaded.
    cargaItens_ = {};
    quVendaItem.Close();
    quVendaItem.SQL = sql;
    // Set after the SQL, as the new statement brings its own parameter list.
    quVendaItem.ParamByName("numero_pedido").SetAsString(numero);
    const bool releitura = dm_.ParamEmpresa("PRMOSTRAESTOQUE").trimmed().toUpper() == "S" ||
                           dm_.ParamEmpresa("GPPESQPRODCALCULO").trimmed().toUpper() == "M";
    // The refresh takes the same select line, so a re-read row has the columns of the loaded rows.
    // It looks only at the key and leaves out the delivery and collection filters, so a line that
    // has just stopped meeting them can still be read back.
    if (releitura)
        usVendaItem.RefreshSQL =
            QStringList{sql.first()} + juncoesVendaItem +
            QStringList{" Where it.COD = :COD and it.CODIGO = :CODIGO and it.NUMERO_PEDIDO = :NUMERO_PEDIDO "};
    // Shown before the opening, so the statement can be seen even when the database rejects it.
    if (bDetectarErroSQL)
        ::MostraAviso("Confirmação\n" + GetSQLtextComParametros(quVendaItem, true));
    quVendaItem.Open();
    // Makes VALOR editable after each load, whatever the field table declared for it, and does
    // nothing when the field is absent.
    if (db::Field* valor = quVendaItem.FindField("VALOR"))
        valor->ReadOnly = false;
    // Recorded only once the opening has succeeded; CarregaPedidoVendaComItens compares against
    // it.
    cargaItens_ = {sql, numero};
}

void TdmVendas::CarregaPedidoVendaComItens(const QString& numero, const QString& filtroEntregue)
{
    // Cleared so that a match further down can only come from a load made during this call, not
    // from an earlier visit to the same order, whose lines may have changed since.
    cargaItens_ = {};
    CarregaPedidoVenda(numero);
    // the order's scroll rule has just loaded its items this same way: loading them again changes nothing
    if (quVendaItem.Active() && cargaItens_.numero == numero && !cargaItens_.sql.isEmpty() &&
        quVendaItem.SQL == cargaItens_.sql && cargaItens_.sql == SqlItensPedido(numero, filtroEntregue, {}, true, true, {}))
        return;
    // Reached when the header's rules loaded nothing or used other conditions. With filtroEntregue
    // "S", for example, a load made without that filter has different SQL and is replaced.
    CarregaPedidoVendaItem(numero, filtroEntregue, {}, true);
}

namespace {
// Its constructor runs during static initialisation, before main, so the factory is known by the
// time the data module makes its parts. nomeParteVendas is defined earlier in the same file and is
// therefore already built.
struct RegistroParteVendas {
    RegistroParteVendas()
    {
        RegistrarParteDataModule(nomeParteVendas, [](TdmGlobal& dm) { return std::make_unique<TdmVendas>(dm); });
    }
} registroParteVendas;
} // namespace

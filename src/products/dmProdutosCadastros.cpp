// The registers a product is classified by: groups, collections, units of measure, stock locations, the
// product's extra groups and the makers; their defaults, checks, deletion rules, audit rows and display lists.
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "products/uDmUG.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "partners/uSPED.h"
#include "search/uPesquisaGeral.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <initializer_list>
#include <vector>
#include <QChar>
#include <QStringLiteral>
#include <QVariant>
#include <exception>

namespace {

using dmprod::Recusa;
using dmprod::Texto;
using dmprod::Vazio;

// The hook runs first, so a hook that throws leaves CommitRetem uncalled. Groups, collections and
// units share this order; stock locations commit before their hook instead.
void HookEComita(db::DataSet& ds, const char* evento)
{
    DrvDevVerificarEvento(ds, evento);
    dmprod::CommitRetem();
}

// Asked again inside the handlers rather than once at wiring. Where it holds, groups are ordered
// by numeric code and DmUG's subgroups follow the current group.
bool Especifico53() { return dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() == "53"; }

// Writes a default only if the dataset has the field. A column missing from the table is skipped
// without a message, so the default lists below can name columns that a given database lacks.
void Poe(db::DataSet& ds, const char* campo, const QVariant& valor)
{
    if (db::Field* f = ds.FindField(campo))
        f->SetValue(valor);
}

// ---------------------------------------------------------------- display lists as data
struct ListaCampo {
    // A pointer to member lets the table be static: the entry names which query of the module it
    // means, and LigarCadastros applies it to the actual object with m.*l.query.
    db::Query TdmProdutos::*query;
    const char* campo;
    // When this is set, itens and outros are not used for the field.
    const char* dominio;                          // a domain of the shared helpers, or nullptr
    std::vector<dmprod::ItemLista> itens;
    const char* outros = nullptr;                 // the text of every other code
};

// A row either names a shared domain and leaves its items empty, or gives nullptr and its own code
// and text pairs. LEDISPONIVEL also uses the fallback text: "S" has the text "Sim" and any other
// code "Não".
const ListaCampo listasCadastros[] = {
    {&TdmProdutos::quGrupo, "PULAPAGINA", "SIMNAO", {}},
    {&TdmProdutos::quGrupo, "CODALFA", "SIMNAO", {}},
    {&TdmProdutos::quGrupo, "GRFORMULAERRO", "SIMNAO", {}},
    {&TdmProdutos::quGrupo, "GRINTERNET", "SIMNAO", {}},
    {&TdmProdutos::quGrupo, "GRATIVO", "SIMNAO", {}},
    {&TdmProdutos::quGrupo, "GRTRIBUTACAO", "TIPOTRIBUTO", {}},
    {&TdmProdutos::quGrupo, "CODCABECALHO", nullptr,
     {{"1", "1 - Código"}, {"2", "2 - Complemento"}, {"3", "3 - Código Barras"}}},
    {&TdmProdutos::quGrupo, "GRINVENTARIO", nullptr, {{"N", "Não"}, {"S", "Sim"}}},
    {&TdmProdutos::quGrupo, "GRTIPOVENDA", nullptr,
     {{"S", "S - Alteração Liberada"}, {"N", "N - Alteração Apenas Para Mais"}, {"P", "P - Alteração Proibida"}}},
    {&TdmProdutos::quColecao, "MULTIPLICA_OU_DIVIDE", nullptr, {{"M", "Multiplica"}, {"D", "Divide"}, {"S", "Soma"}}},
    {&TdmProdutos::quUnMed, "UMFRACIONA", nullptr, {{"N", "Não"}, {"S", "Sim"}}},
    {&TdmProdutos::quUnMed, "UMVISUALIZA", nullptr,
     {{"N", "Normal"}, {"C", "Cortar Decimal"}, {"A", "Arredondar Decimal"}}},
    {&TdmProdutos::quProdLocal, "LEDISPONIVEL", nullptr, {{"S", "Sim"}}, "Não"},
    {&TdmProdutos::quProdLocal, "LESTATUSPEDIDO", nullptr,
     {{"0", "0 - Proposta (Em Andamento)"},
      {"1", "1 - Proposta (Fechada)"},
      {"2", "2 - Pedido (Pendente)"},
      {"3", "3 - Pedido (Em Produção)"},
      {"4", "4 - Pedido (Pronto para Faturar)"},
      {"5", "5 - Pedido (Liberado a Entrega)"},
      {"6", "6 - Pedido (Entregue)"},
      {"7", "7 - Retorno Locação"}}},
    {&TdmProdutos::quProdLocal, "LEORIGEM", nullptr, {{"S", "Sim"}, {"N", "Não"}, {"C", "Composição"}}},
    {&TdmProdutos::quProdLocal, "LEVALIDARFILIAL", "SIMNAO", {}},
};

// The field of a list, declared before the first open so that its handlers stay.
db::Field& CampoPersistente(db::Query& q, const char* nome)
{
    // A field that already exists is returned as it is, so a second call for the same name gives
    // the same object with the handlers attached earlier.
    if (db::Field* f = q.FindField(nome))
        return *f;
    return q.AddField(nome, db::FieldType::ftString, 0);
}

// ---------------------------------------------------------------- groups
const QStringList selecaoGrupo{
    "select gr.*, pai.DESCRICAO as DESCRICAOGRUPOPAI, gr.CODIGO || ' - ' || gr.DESCRICAO as DESCCOMBO",
    "from ACEC1201 gr", "left join ACEC1201 pai on pai.CODIGO = gr.GRCODIGOPAI"};

// Wires the groups dataset. The handlers keep a reference to the module, whose own member the
// query is. Several steps wrap handlers set by earlier ones, so the order of the calls matters.
void LigarGrupo(TdmProdutos& m)
{
    db::Query& q = m.quGrupo;
    q.SQL = selecaoGrupo;
    // The ordering goes only on this copy. The shared select must stay without it, because the
    // single-row select below appends a where clause to the same text.
    q.SQL << "order by gr.DESCRICAO";
    dmprod::LigarTraceAbertura(q, [&m](db::DataSet& ds) {
        // the first page fetched without running the scroll rule for each row
        auto rolar = ds.AfterScroll;
        // Under Especifico53 the scroll rule reopens the subgroups, which would otherwise happen
        // for each row that AvancaSete passes over.
        ds.AfterScroll = nullptr;
        try {
            dmprod::AvancaSete(ds);
        } catch (...) {
            // The rule must come back on failure too; otherwise later moves between groups would
            // no longer refresh the subgroups.
            ds.AfterScroll = rolar;
            throw;
        }
        ds.AfterScroll = rolar;
        (void)m;
    });
    // LigarTraceAbertura has to have run by now: its BeforeOpen is saved here and called at the
    // end of the new one. Assigning without this copy would drop the trace.
    auto rastro = q.BeforeOpen;
    q.BeforeOpen = [rastro](db::DataSet& ds) {
        // Replaces the order by description with the numeric value of the code, so 1000 comes
        // after 999 and not before 101 as it would in text order. The SQL cast needs group codes
        // that are numbers.
        if (Especifico53())
            TdmGlobal::AlocaOrderBy("cast(gr.CODIGO as integer)", static_cast<db::Query&>(ds));
        rastro(ds);
    };
    // The select for one row repeats the join and the composed column, so it returns the same
    // columns as the list, including the parent's description.
    dmprod::LigarAtualizacao(q, m.usGrupo, "ACEC1201", {"CODIGO"},
                             QStringList(selecaoGrupo) << "where gr.CODIGO = :CODIGO");
    // These fields must exist before the handlers below are attached to them, since the dataset
    // has not been opened yet.
    for (const char* c : {"CODIGO", "GRCODIGOPAI", "DESCRICAOGRUPOPAI"})
        CampoPersistente(q, c);

    q.OnNewRecord = [](db::DataSet& ds) {
        // The hook runs before the defaults, so a value it gives to one of the fields below is
        // overwritten.
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        Poe(ds, "AUX2", 0);
        for (const char* c : {"DESCONTO", "COMISSAO", "COTA", "META"})
            Poe(ds, c, QStringLiteral("0,00"));
        for (const char* c : {"GRISSQNENTRADA", "GRIPIENTRADA", "GRICMSENTRADA", "GRISSQNSAIDA", "GRIPISAIDA",
                              "GRICMSSAIDA", "GRICMSREDUCAOSAIDA", "GRMARGEMLUCRO", "GRDESCONTOCOMPRA"})
            Poe(ds, c, 0);
        for (const char* c : {"GRINVENTARIO", "GRFORMULAERRO", "GRATIVO"})
            Poe(ds, c, QStringLiteral("S"));
        // Moves the subgroups to the new record's code, so they do not stay on the group that was
        // current before the insert.
        if (Especifico53() && DmUG)
            DmUG->AbreSubGrupo(Texto(ds, "CODIGO"));
    };
    // Pads the code on the left with zeros to at least three characters: "7" becomes "007" and
    // "12" becomes "012", while "1234" stays as typed.
    q.FieldByName("CODIGO").OnSetText = [](db::Field& f, const QString& texto) {
        try {
            QString codigo = texto;
            while (codigo.size() <= 2)
                codigo.prepend('0');
            f.SetAsString(codigo);
        } catch (const db::EAbort&) {
            // An abort has to reach the caller. The general handler below would swallow it and
            // store the raw text.
            throw;
        } catch (const std::exception&) {
            f.SetAsString(texto);
        }
    };
    // Turns the text picked from the list back into its code: "2 - Complemento" stores "2". Text
    // that matches no entry exactly leaves the field unchanged by this handler. The entries are
    // converted from UTF-8 because of the accented letters.
    CampoPersistente(q, "CODCABECALHO").OnSetText = [](db::Field& f, const QString& texto) {
        static const char* const cabecalhos[][2] = {
            {"1 - Código", "1"}, {"2 - Complemento", "2"}, {"3 - Código Barras", "3"}};
        for (const auto& c : cabecalhos)
            if (texto == QString::fromUtf8(c[0]))
                f.SetAsString(c[1]);
    };
    q.FieldByName("GRCODIGOPAI").OnChange = [](db::Field& f) {
        const QString pai = f.AsString().trimmed();
        if (pai.isEmpty())
            return;
        // Starts empty and is written below even when the lookup finds nothing, so the previous
        // parent's description does not stay beside the new code.
        QString descricao;
        try {
            descricao = dmprod::Valor("select DESCRICAO from ACEC1201 where CODIGO = :C", {{"C", pai}}).toString();
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.quGrupoGRCODIGOPAIChange", e, pai);
        }
        f.Owner().FieldByName("DESCRICAOGRUPOPAI").SetAsString(descricao);
    };
    q.BeforePost = [](db::DataSet& ds) {
        if (Vazio(ds.FieldByName("CODIGO")))
            Recusa("Código do grupo inválido");
        if (Vazio(ds.FieldByName("DESCRICAO")))
            Recusa("Descrição do grupo inválida");
        // Checked only on insert, because an edited group already has its own row under that code.
        if (dmprod::Inserindo(ds))
            dmGlobal->VerificaChavePrimaria("Codigo", "ACEC1201", Texto(ds, "CODIGO"));
        // The hook comes last and so sees only records that passed the checks above.
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    // Offers to move the group's products elsewhere before the group goes. A group without
    // products is deleted without a question.
    q.BeforeDelete = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
        const QString codigo = Texto(ds, "CODIGO");
        const int n = dmprod::Valor("select count(*) from ACEC1101 where GRUPO = :G", {{"G", codigo}}).toInt();
        if (n <= 0)
            return;
        const QString r = MostraPergunta("Grupo possui " + QString::number(n) +
                                             " produto(s) vinculado(s). Deseja alocar em outro grupo?",
                                         {"Sim", "Não", "Cancelar"});
        // Only this answer stops the delete. "Não" lets it continue and leaves the products' GRUPO
        // untouched.
        if (r == "Cancelar")
            throw db::EAbort();
        if (r != "Sim")
            return;
        QString novo, descricao, nada;
        if (!SelecionaPesquisaGeral(tpGrupo, novo, descricao, nada, "CODIGO", "DESCRICAO") || novo.trimmed().isEmpty())
            return;
        dmprod::Executa("update ACEC1101 set GRUPO = :NOVO where GRUPO = :VELHO",
                        {{"NOVO", novo.trimmed()}, {"VELHO", codigo}});
        // Commits the move ahead of the delete itself, so the products stay in the new group even
        // if deleting the old one then fails.
        dmprod::CommitRetem();
    };
    // Acts only while the product window is the active one and PRCADASTRO is "B"; browsing groups
    // from any other window leaves quPesqGrupo alone.
    q.BeforeScroll = [&m](db::DataSet&) {
        if (dmGlobal->ParamEmpresa("PRCADASTRO").trimmed().toUpper() != "B" || NomeJanelaAtiva() != "fmProduto")
            return;
        if (!m.quProdutos.Active() || m.quProdutos.IsEmpty())
            return;
        // The first three characters of the product's GRUPO select the group, so "0120005" would
        // look for "012". This matches the minimum length that the code's own handler enforces.
        CarregaGrupo({}, m.quProdutos.FieldByName("GRUPO").AsString().left(3), m.quPesqGrupo, {});
    };
    q.AfterScroll = [](db::DataSet& ds) {
        if (Especifico53() && DmUG)
            DmUG->AbreSubGrupo(Texto(ds, "CODIGO"));
    };
    // The subgroups depend on the current group, so they are closed together with the groups.
    q.AfterClose = [](db::DataSet&) {
        if (DmUG)
            DmUG->QuSubGrupo.Close();
    };
    q.AfterPost = [](db::DataSet& ds) { HookEComita(ds, "AFTERPOST"); };
    q.AfterDelete = [](db::DataSet& ds) { HookEComita(ds, "AFTERDELETE"); };
}

// ---------------------------------------------------------------- collections and units
void LigarColecao(TdmProdutos& m)
{
    // The plain case of a register: zero defaults, two required fields, a key check on insert,
    // then the hook.
    db::Query& q = m.quColecao;
    q.SQL = QStringList{"select col.* from ACEC1301 col", "order by col.DESCRICAO"};
    dmprod::LigarTraceAbertura(q);
    dmprod::LigarAtualizacao(q, m.usColecao, "ACEC1301", {"CODIGO"},
                             {"select col.* from ACEC1301 col", "where col.CODIGO = :CODIGO"});
    q.OnNewRecord = [](db::DataSet& ds) {
        for (const char* c : {"KG_POR_VOLUME_EMBALAGEM", "QUANTIDADE_DA_CAPA", "DESCONTO_NA_COLECAO"})
            Poe(ds, c, 0);
    };
    q.BeforePost = [](db::DataSet& ds) {
        if (Vazio(ds.FieldByName("CODIGO")))
            Recusa("Código da coleção inválido");
        if (Vazio(ds.FieldByName("DESCRICAO")))
            Recusa("Descrição da coleção inválida");
        if (dmprod::Inserindo(ds))
            dmGlobal->VerificaChavePrimaria("Codigo", "ACEC1301", Texto(ds, "CODIGO"));
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    q.AfterPost = [](db::DataSet& ds) { HookEComita(ds, "AFTERPOST"); };
    q.AfterDelete = [](db::DataSet& ds) { HookEComita(ds, "AFTERDELETE"); };
}

void LigarUnMed(TdmProdutos& m)
{
    db::Query& q = m.quUnMed;
    q.SQL = QStringList{"select um.* from UNMED um", "order by um.CODIGO"};
    dmprod::LigarTraceAbertura(q, [](db::DataSet& ds) { dmprod::AvancaSete(ds); });
    dmprod::LigarAtualizacao(q, m.usUnMed, "UNMED", {"CODIGO"},
                             {"select um.* from UNMED um", "where um.CODIGO = :CODIGO"});
    q.OnNewRecord = [](db::DataSet& ds) {
        try {
            // The maximum is taken over numbers because as text "9" would rank above "10". With 12
            // as the highest code the new unit gets "13"; an empty table gives "1".
            const int maior = dmprod::Valor("select max(cast(CODIGO as integer)) from UNMED").toInt();
            ds.FieldByName("CODIGO").SetAsString(QString::number(maior + 1));
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // A failure here only warns: the insert stays open and the code is left for the user
            // to type.
            MostraAviso("Não foi possível localizar próximo código disponível\r" + TraduzirExcecao(e));
        }
    };
    q.BeforePost = [](db::DataSet& ds) {
        if (dmGlobal->ParamEmpresa("UGSPED").trimmed().toUpper() == "C") {
            // an edited unit is not a duplicate of its own stored row
            const QVariant proprio = ds.State() == db::DataSetState::dsEdit ? ds.FieldByName("CODIGO").OldValue() : QVariant();
            // Validates the same four characters that are stored below, not the longer text that
            // may have been typed.
            const QString erros = SPEDValidaCadastroUnidadesMedida(ds.FieldByName("DESCRICAO").AsString().left(4), proprio);
            if (!erros.isEmpty())
                MostraAvisoExtenso("Validações SPED", erros, true, "Confirmação");
        }
        db::Field& descricao = ds.FieldByName("DESCRICAO");
        // Only four characters are kept, so "CAIXA" is saved as "CAIX".
        descricao.SetAsString(descricao.AsString().left(4));
        // Compares after the cut, so a description that differs from the code only beyond its
        // fourth character is refused as well.
        if (descricao.AsString().trimmed() == Texto(ds, "CODIGO"))
            Recusa("Informe uma Descrição diferente do Código. Operação Cancelada.");
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    q.AfterPost = [](db::DataSet& ds) { HookEComita(ds, "AFTERPOST"); };
    q.AfterDelete = [](db::DataSet& ds) { HookEComita(ds, "AFTERDELETE"); };
}

// ---------------------------------------------------------------- stock locations
// The description of another location that already holds the value in the column ("" when none).
QString OutroLocalCom(const char* coluna, const QString& valor, const QString& codigo)
{
    // A column name cannot be a bound parameter, so it is put into the text; callers pass fixed
    // names only. The location being saved is excluded, so it does not conflict with its own
    // stored row.
    return dmprod::Valor(QString("select first 1 DESCRICAO from ACEC1401 where %1 = :V and CODIGO <> :C").arg(coluna),
                         {{"V", valor}, {"C", codigo}})
        .toString();
}

void LigarLocal(TdmProdutos& m)
{
    db::Query& q = m.quProdLocal;
    q.SQL = QStringList{"select le.* from ACEC1401 le", "order by le.CODIGO"};
    dmprod::LigarTraceAbertura(q, [](db::DataSet& ds) { dmprod::AvancaSete(ds); });
    dmprod::LigarAtualizacao(q, m.usProdLocal, "ACEC1401", {"CODIGO"},
                             {"select le.* from ACEC1401 le", "where le.CODIGO = :CODIGO"});
    CampoPersistente(q, "CODIGO").OnSetText = [](db::Field& f, const QString& texto) {
        bool ok = false;
        const int n = texto.trimmed().toInt(&ok);
        if (!ok)
            MostraErro("Código do local deve ser numérico.");
        // Pads to three digits: "7" becomes "007", and a longer number such as 1234 keeps all its
        // digits.
        f.SetAsString(QString("%1").arg(n, 3, 10, QChar('0')));
    };
    q.OnNewRecord = [](db::DataSet& ds) {
        Poe(ds, "LEDISTRIBUICAO", 0);
        // A new location starts in the current branch; the user can still change it before saving.
        Poe(ds, "LEFILIAL", dmGlobal->FilialAtual());
    };
    q.BeforePost = [](db::DataSet& ds) {
        const QString codigo = Texto(ds, "CODIGO");
        if (codigo.isEmpty())
            Recusa("Código do Local de Estoque Inválido");
        if (Vazio(ds.FieldByName("DESCRICAO")))
            Recusa("Descrição do Local de Estoque Inválida");
        if (dmprod::Inserindo(ds))
            dmGlobal->VerificaChavePrimaria("Codigo", "ACEC1401", codigo);
        // With this setting an order status belongs to at most one location, and so does the
        // origin mark. If another location already holds status "4", the post is refused with that
        // location's description in the message.
        if (dmGlobal->ParamEmpresa("PRAPLICACAO").trimmed().toUpper() == "C") {
            const QString status = Texto(ds, "LESTATUSPEDIDO");
            // A blank status is exempt, so any number of locations can go without one.
            if (!status.isEmpty()) {
                const QString outro = OutroLocalCom("LESTATUSPEDIDO", status, codigo);
                if (!outro.isEmpty())
                    Recusa("Aviso: operação abortada.\rStatus Pedido já foi atribuído para o local \"" + outro + "\"! ");
            }
            // Only "S" is exclusive; "N" and "C" may repeat across locations.
            if (Texto(ds, "LEORIGEM") == "S") {
                const QString outro = OutroLocalCom("LEORIGEM", "S", codigo);
                if (!outro.isEmpty())
                    Recusa("Aviso: operação abortada.\rLocal de Origem já foi atribuído para o local \"" + outro +
                           "\"! ");
            }
        }
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    q.AfterPost = [](db::DataSet& ds) {
        // Commits before the log and the hook, so an error in either of them does not undo the
        // saved location. Inserts and edits get the same "Alterou" log text.
        dmprod::CommitRetem();
        const QString codigo = ds.FieldByName("CODIGO").AsString();
        dmGlobal->GravaLogComChave(IbUserName, "Alterou Local de Estoque " + codigo,
                                   "Descrição:" + ds.FieldByName("DESCRICAO").AsString() +
                                       " Filial: " + ds.FieldByName("LEFILIAL").AsString(),
                                   "ACEC1401", QDate::currentDate(), QTime::currentTime(), codigo);
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    q.BeforeDelete = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
        const QString codigo = Texto(ds, "CODIGO");
        // Kept for the log in AfterDelete, when the deleted row can no longer be read from the
        // dataset.
        sCodigoExcluido = ds.FieldByName("CODIGO").AsString() + "/" + ds.FieldByName("DESCRICAO").AsString();
        if (dmprod::Valor("select count(*) from ACEC11PO where LECODIGO = :C", {{"C", codigo}}).toInt() <= 0)
            return;
        if (MostraPergunta("Localização possui posição de estoque (acec11po)!\rTem certeza de que deseja continuar?",
                           {"Sim", "Não"}) == "Não")
            throw db::EAbort();
        // on the main transaction: a failing delete of the location keeps its positions
        dmprod::Executa("delete from ACEC11PO where LECODIGO = :C", {{"C", codigo}});
    };
    q.AfterDelete = [](db::DataSet& ds) {
        // Makes the removal of the location and of its stock positions permanent together.
        dmprod::CommitRetem();
        dmGlobal->GravaLog(IbUserName, "Deletou local de estoque", "Cód./Descrição: " + sCodigoExcluido, "ACEC1401",
                           QDate::currentDate(), QTime::currentTime());
        DrvDevVerificarEvento(ds, "AFTERDELETE");
    };
}

// ---------------------------------------------------------------- product x group and makers
void LigarProdGru(TdmProdutos& m)
{
    // Wires the extra groups of the current product. The product comes from quProdutos at each
    // open and each post, so that dataset has to be on the right product beforehand.
    db::Query& q = m.quProdGru;
    const QStringList selecao{"select pg.*, gr.DESCRICAO", "from ACEC11PRGR pg",
                              "left join ACEC1201 gr on gr.CODIGO = pg.GRCODIGO"};
    q.SQL = selecao;
    q.SQL << "where pg.PRCODIGO = :PRCODIGO";
    dmprod::LigarTraceAbertura(q);
    auto rastro = q.BeforeOpen;
    // Rebuilds the SQL at every open, which discards anything added to it since the last one. The
    // select and the trace handler are captured by value because the locals are gone by the time
    // this runs.
    q.BeforeOpen = [&m, selecao, rastro](db::DataSet& ds) {
        auto& query = static_cast<db::Query&>(ds);
        query.SQL = selecao;
        query.SQL << "where pg.PRCODIGO = :PRCODIGO";
        const bool produto = m.quProdutos.Active() && !m.quProdutos.IsEmpty();
        // Automated tests get no message here, as nobody would be there to answer it.
        if (!produto && !bTesteAutomatizado)
            MostraAviso("Produto inválido!");
        query.ParamByName("PRCODIGO").SetAsString(produto ? m.quProdutos.FieldByName("CODIGO").AsString() : QString());
        rastro(ds);
    };
    // Both columns form the key, since one product can have several extra groups and one group
    // several products.
    dmprod::LigarAtualizacao(q, m.usProdGru, "ACEC11PRGR", {"PRCODIGO", "GRCODIGO"},
                             QStringList(selecao) << "where pg.PRCODIGO = :PRCODIGO and pg.GRCODIGO = :GRCODIGO");
    CampoPersistente(q, "GRCODIGO").OnChange = [](db::Field& f) {
        const QString grupo = f.AsString().trimmed();
        if (grupo.isEmpty())
            return;
        QString descricao;
        try {
            descricao = dmprod::Valor("select DESCRICAO from ACEC1201 where CODIGO = :C", {{"C", grupo}}).toString();
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.quProdGruGRCODIGOChange", e, grupo);
        }
        // DESCRICAO comes from the join and is for display, so its absence is tolerated.
        if (db::Field* d = f.Owner().FindField("DESCRICAO"))
            d->SetAsString(descricao);
    };
    q.BeforePost = [&m](db::DataSet& ds) {
        const bool produto = m.quProdutos.Active() && !m.quProdutos.IsEmpty() &&
                             !m.quProdutos.FieldByName("CODIGO").IsNull();
        if (!produto || ds.FieldByName("GRCODIGO").IsNull())
            MostraAviso("Produto inválido!");
        // The link row takes its product code from the current product record, replacing any value
        // already in the field.
        if (produto)
            ds.FieldByName("PRCODIGO").SetAsString(m.quProdutos.FieldByName("CODIGO").AsString());
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    // Unlike the other registers here, this handler does not call CommitRetem itself.
    q.AfterPost = [](db::DataSet& ds) {
        dmGlobal->GravaLog(IbUserName, "Alterou Produto vs Grupo " + ds.FieldByName("GRCODIGO").AsString(),
                           "Produto " + ds.FieldByName("PRCODIGO").AsString(), "ACEC11PRGR", QDate::currentDate(),
                           QTime::currentTime());
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
}

void LigarFabricante(TdmProdutos& m)
{
    db::Query& q = m.quFabricante;
    // The explicit null test is needed because in SQL "not in" is not true for a null, and makers
    // without a classification would drop out of the list.
    q.SQL = QStringList{"select f.FCOD, f.FNOME from AUGC0501 f", "where f.FTIPO = 'B'",
                        "and (f.FOCLASSIFICACAO is null or f.FOCLASSIFICACAO not in ('5', 'Z'))", "order by f.FNOME"};
    dmprod::LigarTraceAbertura(q, [](db::DataSet& ds) { dmprod::AvancaSete(ds); });
    // The false condition gives the dataset its columns but no rows until CarregaGrupo loads a
    // real selection.
    m.quPesqGrupo.SQL = QStringList{"select gr.* from ACEC1201 gr", "where 1 = 0"};
    dmprod::LigarTraceAbertura(m.quPesqGrupo);
}

} // namespace

namespace dmprod {

// Each function sets up its own queries; the display lists come last, over the fields those
// functions have already created.
void LigarCadastros(TdmProdutos& m)
{
    LigarGrupo(m);
    LigarColecao(m);
    LigarUnMed(m);
    LigarLocal(m);
    LigarProdGru(m);
    LigarFabricante(m);
    for (const ListaCampo& l : listasCadastros) {
        // Returns the field made earlier where there is one, such as CODCABECALHO, and creates it
        // otherwise, so the list can be attached before the first open.
        db::Field& f = CampoPersistente(m.*l.query, l.campo);
        if (l.dominio)
            DominioExibicao(f, l.dominio);
        else
            ListaExibicao(f, l.itens, l.outros);
    }
}

} // namespace dmprod

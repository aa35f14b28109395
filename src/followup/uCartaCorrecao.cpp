/*
 * Edits correction letters stored in AUGC39CI and sends, prints or e-mails them.
 * CarregaCartaCorrecao loads a letter into quCartaCorrecao, whose scroll event spreads the stored
 * codes over the tick boxes and shows the partner; the before-post event checks the row and
 * gathers the boxes back into one string. The action buttons save first, then ask Eletronica
 * whether the letter goes through the NF-e package. Printing and e-mailing an electronic letter
 * also need the authorised text, found by the key from MontaChave.
 */
#include "followup/uCartaCorrecao.h"
#include "followup/uCartaCorrecaoImp.h"
#include "core/uContextoNS.h"
#include "core/uDataMod.h"
#include "core/uEntradasPacotes.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocSai.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaGeralTipos.h"
#include "ui_uCartaCorrecao.h"
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <exception>

TfmCartaCorrecao* fmCartaCorrecao = nullptr;

namespace {

// Runs during static initialisation, so the window is registered without any form having been
// created.
const bool cartaRegistrada = [] {
    RegistrarJanelaModulo("TfmCartaCorrecao", fmCartaCorrecao);
    return true;
}();

// Position and code must stay in step: entry i belongs to box i + 1, and CarregaCorrecao turns a
// code straight into a position. Codes are therefore two digits, consecutive and without gaps; a
// new entry also needs its tick box on the form.
const std::vector<ItemCorrecao> itens = {
    {"01", "01 Razão Social", "01 Razão Social"},
    {"02", "02 Endereço", "02 Endereço"},
    {"03", "03 Municipio", "03 Município"},
    {"04", "04 Estado", "04 Estado"},
    {"05", "05 Número Inscrição CGC/MF", "05 Nº Inscrição CGC/MF"},
    {"06", "06 Número da Inscrição Estadual", "06 Nº Inscrição Estadual"},
    {"07", "07 Natureza Operação", "07 Natureza Operação"},
    {"08", "08 Código Fiscal Operação", "08 Código Fiscal Operação"},
    {"09", "09 Via Transporte", "09 Via Transporte"},
    {"10", "10 Data De Emissão", "10 Data De Emissão"},
    {"11", "11 Data da Saída", "11 Data da Saída"},
    {"12", "12 Unidade-Produto", "12 Unidade-Produto"},
    {"13", "13 Quantidade (Produto)", "13 Quantidade (Produto)"},
    {"14", "14 Descrição de Produtos", "14 Descrição Produtos"},
    {"15", "15 Preço Unitário", "15 Preco Unitario"},
    {"16", "16 Valor Produto", "16 Valor Produto"},
    {"17", "17 Classificação Fiscal", "17 Classificação Fiscal"},
    {"18", "18 Aliquota Ipi", "18 Aliquota IPI"},
    {"19", "19 Valor Do Ipi", "19 Valor Do IPI"},
    {"20", "20 Base de Cálculo IPI", "20 Base de Cálculo IPI"},
    {"21", "21 Valor Total Nota", "21 Valor Total Nota"},
    {"22", "22 Aliquota do Icms", "22 Aliquota do ICMS"},
    {"23", "23 Valor do Icms", "23 Valor do ICMS"},
    {"24", "24 Base de Cálculo Icms", "24 Base de Cálculo ICMS"},
    {"25", "25 Nome Transportador", "25 Nome Transportador"},
    {"26", "26 Endereço Transportadora", "26 Endereço Transport."},
    {"27", "27 Termo Isenção Ipi", "27 Termo Isenção IPI"},
    {"28", "28 Termo Isenção Icms", "28 Termo Isenção ICMS"},
    {"29", "29 Peso Bruto/Líquido", "29 Peso Bruto/Líquido"},
    {"30", "30 Volumes/Marca/Num", "30 Volumes Marca/Num"},
    {"31", "31 Rasuras", "31 Rasuras"},
    {"32", "32 Desconto", "32 Desconto"},
    {"33", "33 Condicao Pagamento", "33 Condição Pagamento"},
    {"34", "34 Número Nota Fiscal S/E/1", "34 Nº Nota Fiscal S/E/1 em Ref."},
    {"35", "35", "35"},
    {"36", "36", "36"},
};

// The separator must stay exactly a comma and one blank, because the insert and update statements
// are built by splitting on it. Each name serves both as column and as parameter. The partner
// columns joined in sqlCartas are left out, as they belong to other tables.
const char* const colunasCarta =
    "CICODIGO, CLCODIGO, CIFILIAL, CITIPO, CIDOCUMENTO, CISERIE, CIDATA, CICODIGOCORRECAO, CIOBSERVACAO, "
    "CIDOCUMENTOOUTROS, MENFEIDNOTA, CISEQEVENTOCCE, CIIDEVENTOCCE, OFCODIGO, MEDATA";

// CLCODIGO may be a customer or a supplier, so both tables are joined and MostraParceiro picks the
// name by CITIPO. The outer joins keep a letter whose code is in neither table.
const QString sqlCartas = QStringList{
    "select ci.*, cli.BAIRRO, cli.CEP, cli.CGC_CNPJ, cli.CIDADE, cli.ENDERECO, cli.ESTADO, cli.CLIE,",
    "  cli.INSCRICAO_MUNICIPAL, cli.NOME, cli.TELEFONE1, cli.TELEFONE2, fo.FBAIRRO, fo.FCEP, fo.FCNPJ_CIC,",
    "  fo.FCIDADE, fo.FENDERECO, fo.FUF, fo.FIE, fo.FNOME, fo.FFONE1, fo.FFONE2",
    "from AUGC39CI ci",
    "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = ci.CLCODIGO",
    "left outer join AUGC0501 fo on fo.FCOD = ci.CLCODIGO",
}.join('\n');
// The coalesce keeps letters with a null CITIPO; a bare comparison with null would drop them.
const char* const condicaoTodas = "where coalesce(ci.CITIPO, '') <> 'T'";
const char* const condicaoUma = "where ci.CICODIGO = :CICODIGO";
const char* const ordemCartas = "order by ci.CICODIGO desc";

// A count gives one row even when nothing matches, so CCAutorizada can read the first field
// without testing for an empty result.
const char* const sqlAutorizada =
    "select count(*) from ACEM14NE where MEDOCUMENTO = :MEDOCUMENTO and MESERIE = :MESERIE and MEFILIAL = :MEFILIAL "
    "and CLCODIGO = :CLCODIGO and OFCODIGO = :OFCODIGO and NEAUTORIZADO = 'G' and NECODIGOMOTIVO = 135 and "
    "NERECIBO = :NERECIBO";
const char* const sqlNFChave = "select OBTEXTO from AUGC70OB where OBID = 'D' and OBSEQUENCIA = 2 and OBCODIGO = :OBCODIGO";
const char* const sqlChaveNFe =
    "select MENFEIDNOTA from ACEM1401 where DOCUMENTO = :DOCUMENTO and COD_CLI = :COD_CLI and SERIE_DOC = :SERIE_DOC "
    "and OPERACAO_DOC = :OPERACAO_DOC and LOCAL_DOC = :LOCAL_DOC";

// Built from the same constants the form uses, so a change to a column or condition reaches the
// registered statements too. sqlCartas has to be defined above this object, since both are
// initialised in the order they appear.
const RegistroInstrucoes instrucoesCarta{"TfmCartaCorrecao", [] {
    const QString c = QString::fromLatin1(colunasCarta);
    return QStringList{sqlCartas + "\n" + condicaoTodas + "\n" + ordemCartas,
                       sqlCartas + "\n" + condicaoUma + "\n" + ordemCartas,
                       "insert into AUGC39CI (" + c + ") values (:" + c.split(", ").join(", :") + ")",
                       sqlAutorizada, sqlNFChave, sqlChaveNFe};
}};

QString CampoCarta(db::DataSet& ds, const char* nome) { return ds.FieldByName(nome).AsString(); }

// Reports and returns without rethrowing, so the caller goes on and must leave a sensible state or
// result itself. Callers let db::EAbort pass before reaching this.
void FalhaCarta(const char* rotina, const char* texto, const std::exception& e)
{
    TratarExcecaoBanco(rotina, &e);
    MostraAviso(QString::fromUtf8(texto) + "\r" + TratarExcecao(e));
}

} // namespace

const std::vector<ItemCorrecao>& ItensCorrecao() { return itens; }

TfmCartaCorrecao::TfmCartaCorrecao(QWidget* parent)
    : ui::Form("fmCartaCorrecao", parent),
      quCartaCorrecao(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCartaCorrecao"),
      quNFChave(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quNFChave"),
      ui_(std::make_unique<Ui::fmCartaCorrecao>()), atualizacao_(std::make_unique<db::UpdateSQL>())
{
    (void)cartaRegistrada;
    // Has to come before the first call of Caixa, which finds the boxes among the children created
    // here.
    ui_->setupUi(this);
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    BindGlobal(&fmCartaCorrecao);
    dmGlobal->LigarTrace(quCartaCorrecao);
    dmGlobal->LigarTrace(quNFChave);
    quNFChave.SetSQLText(sqlNFChave);
    // Caixa's result is used without a null test, so the form must have a box for every entry,
    // ck01 to ck36.
    for (int i = 0; i < int(itens.size()); ++i)
        Caixa(i)->setText(QString::fromUtf8(itens[i].legenda));
    ui_->dbcbTipo->SetItems({"Sua Nota Fiscal", "Nossa Nota Fiscal"}, {"S", "N"});

    const QString c = QString::fromLatin1(colunasCarta);
    QStringList atribuicoes;
    for (const QString& n : c.split(", ")) atribuicoes << n + " = :" + n;
    atualizacao_->InsertSQL = {"insert into AUGC39CI (" + c + ") values (:" + c.split(", ").join(", :") + ")"};
    // The row is found by the number it had before the edit, so the statement still hits it if
    // CICODIGO itself is among the changed columns.
    atualizacao_->ModifySQL = {"update AUGC39CI set " + atribuicoes.join(", ") + " where CICODIGO = :OLD_CICODIGO"};
    atualizacao_->DeleteSQL = {"delete from AUGC39CI where CICODIGO = :OLD_CICODIGO"};
    // The dataset receives a plain pointer; atualizacao_ keeps the ownership.
    quCartaCorrecao.UpdateObject = atualizacao_.get();
    quCartaCorrecao.SetSQLText(sqlCartas + "\n" + condicaoUma + "\n" + ordemCartas);

    quCartaCorrecao.OnNewRecord = [](db::DataSet& ds) {
        // Provisional number, one above the highest stored: 41 gives 42. It lets the new letter
        // show a number before it is saved.
        ds.FieldByName("CICODIGO").SetAsInteger(dmGlobal->MaximoDado("CICODIGO", "AUGC39CI", {}, {}) + 1);
        ds.FieldByName("CIDATA").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        ds.FieldByName("CIFILIAL").SetAsString(dmGlobal->ParamEmpresa("CODIGO"));
        ds.FieldByName("CICODIGOCORRECAO").SetAsString({});
    };
    // The tick boxes and the partner display follow the current row through this event; without it
    // they would keep showing the previous letter.
    quCartaCorrecao.AfterScroll = [this](db::DataSet& ds) {
        CarregaCorrecao(ds.IsEmpty() ? QString() : CampoCarta(ds, "CICODIGOCORRECAO"));
        MostraParceiro();
    };
    quCartaCorrecao.BeforePost = [this](db::DataSet& ds) { quCartaCorrecaoBeforePost(ds); };
    // the number drawn again at post time: another station may have taken the provisional one
    NumeraAoGravar(
        quCartaCorrecao,
        [](db::DataSet& ds) {
            ds.FieldByName("CICODIGO").SetAsInteger(dmGlobal->MaximoDado("CICODIGO", "AUGC39CI", {}, {}) + 1);
        },
        1);
    // The same log text is written for a new letter and for a changed one.
    quCartaCorrecao.AfterPost = [](db::DataSet& ds) {
        dmGlobal->GravaLog(IbUserName, QString::fromUtf8("Alterou carta de correção"),
                           "Número: " + CampoCarta(ds, "CICODIGO"), "AUGC39CI", QDate::currentDate(), QTime::currentTime());
    };
    // The authorisation query runs only for companies with CCE "S"; for others the deletion goes
    // ahead without it.
    quCartaCorrecao.BeforeDelete = [this](db::DataSet& ds) {
        if (dmGlobal->ParamEmpresa("CCE") == "S" && CCAutorizada(ds.FieldByName("CICODIGO").AsInteger()))
            MostraAviso(QString::fromUtf8("Não é possível alterar uma CC-e já autorizada"), true);
    };
    BindFields({&quCartaCorrecao});
    dmGlobal->CarregarConfiguracaoJanela(this);

    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { dmGlobal->SalvarAlteracoes(quCartaCorrecao); });
    ui::OnClick(ui_->bbCancelar, this, [this] { dmGlobal->CancelarAlteracoes(quCartaCorrecao); });
    ui::OnClick(ui_->bbExcluir, this, [this] { dmGlobal->ExcluirRegistro(quCartaCorrecao); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->btnProcessar, this, [this] { btnProcessarClick(); });
    ui::OnClick(ui_->btnImprimir, this, [this] { btnImprimirClick(); });
    ui::OnClick(ui_->btnEmail, this, [this] { btnEmailClick(); });
    ui::OnClick(ui_->sbPesqCliente, this, [this] { sbPesqClienteClick(); });
    ui::OnClick(ui_->btnImportar, this, [this] { btnImportarClick(); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorProximoClick(-1); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbAnteriorProximoClick(1); });
    ui::OnClick(ui_->sbPesqCarta, this, [this] { sbPesqCartaClick(); });
    // activated fires when the user picks an entry, not when code changes the selection, so
    // loading a row does not come through here.
    ui::Connect(ui_->dbcbTipo, qOverload<int>(&QComboBox::activated), this, [this](int) { MostraParceiro(); });
}

// Defined here rather than in the class, because the unique_ptr needs the complete Ui type to
// delete it.
TfmCartaCorrecao::~TfmCartaCorrecao() = default;

QCheckBox* TfmCartaCorrecao::Caixa(int indice) const
{
    // The name is "ck" and the position plus one, padded to two digits: 0 gives ck01, 9 gives
    // ck10. An index without a box gives null.
    return findChild<QCheckBox*>(QString("ck%1").arg(indice + 1, 2, 10, QChar('0')));
}

void TfmCartaCorrecao::FormShow()
{
    // Must be set before the load below, which ends in MostraParceiro and reads it. With "N" the
    // partner lists are not opened and the name comes from the letter's own row.
    listas_ = dmGlobal->ParamEmpresa("CLMOSTRALISTA") != "N";
    if (listas_) {
        dmParceiros->AbrequClienteConsulta();
        dmParceiros->AbrequFornecedor({});
    }
    // No letter is expected under -1, so the form starts with an open but empty dataset, ready for
    // a new letter.
    CarregaCartaCorrecao(-1);
}

void TfmCartaCorrecao::FormClose(ui::CloseAction& action)
{
    dmGlobal->SalvarConfiguracaoJanela(this);
    // Pending changes are saved while the datasets are still open; closing quCartaCorrecao first
    // would leave nothing to post.
    dmGlobal->SalvarAlteracoes(quCartaCorrecao);
    if (dmParceiros) {
        dmParceiros->quClienteConsulta.Close();
        dmParceiros->quFornecedor.Close();
    }
    quCartaCorrecao.Close();
    action = ui::CloseAction::caFree;
}

void TfmCartaCorrecao::MostraParceiro()
{
    // Only "S" means a supplier. An empty or any other CITIPO, and a closed dataset, fall to the
    // customer side.
    const bool fornecedor = quCartaCorrecao.Active() && CampoCarta(quCartaCorrecao, "CITIPO") == "S";
    ui_->dblcCliente->setVisible(listas_);
    ui_->edNome->setVisible(!listas_);
    if (listas_) {
        if (fornecedor)
            ui_->dblcCliente->SetListSource(&dmParceiros->quFornecedor, "FCOD", "FNOME");
        else
            ui_->dblcCliente->SetListSource(&dmParceiros->quClienteConsulta, "CODIGO_CLIENTE", "NOME");
    } else {
        // The hidden list is detached, so it holds no link to partner datasets that were not
        // opened.
        ui_->dblcCliente->SetListSource(nullptr, {}, {});
        // The name is one of the columns joined by the letter's query, not a fresh lookup by
        // CLCODIGO.
        ui_->edNome->setText(!quCartaCorrecao.Active() || quCartaCorrecao.IsEmpty()
                                 ? QString()
                                 : CampoCarta(quCartaCorrecao, fornecedor ? "FNOME" : "NOME"));
    }
}

// Number 0 loads every letter except type "T", highest number first; any other number loads that
// one letter, or nothing if it does not exist.
void TfmCartaCorrecao::CarregaCartaCorrecao(int numero)
{
    try {
        quCartaCorrecao.Close();
        quCartaCorrecao.SetSQLText(sqlCartas + "\n" + (numero == 0 ? condicaoTodas : condicaoUma) + "\n" + ordemCartas);
        // The parameter exists only in the single-letter condition, so it must not be set for the
        // full list.
        if (numero != 0) quCartaCorrecao.ParamByName("CICODIGO").SetAsInteger(numero);
        quCartaCorrecao.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        FalhaCarta("TfmCartaCorrecao.CarregaCartaCorrecao", "Falha ao selecionar dados da CC-e", e);
    }
    // Also reached after a failed open, when there is no row to show; the boxes are then cleared
    // instead of keeping the marks of the previous letter.
    CarregaCorrecao(quCartaCorrecao.Active() && !quCartaCorrecao.IsEmpty() ? CampoCarta(quCartaCorrecao, "CICODIGOCORRECAO")
                                                                          : QString());
    MostraParceiro();
}

void TfmCartaCorrecao::CarregaCorrecao(const QString& codigos)
{
    // Every box is cleared first, since the string names only the ticked ones.
    for (int i = 0; i < int(itens.size()); ++i) Caixa(i)->setChecked(false);
    // Each code takes three characters, two digits and a separator: "01;05;" is read at 0 and 3,
    // and the loop ends at 6. A last code without its ";" is still read.
    for (int p = 0; p + 1 < codigos.size(); p += 3) {
        const int n = codigos.mid(p, 2).toInt();
        // Text that is no number becomes 0 and, like a code beyond the table, is passed over.
        if (n >= 1 && n <= int(itens.size())) Caixa(n - 1)->setChecked(true);
    }
}

// Writes the codes in table order, each followed by ";": boxes 1 and 5 give "01;05;".
// CarregaCorrecao reads this same fixed width back.
QString TfmCartaCorrecao::SalvarCorrecao() const
{
    QString r;
    for (int i = 0; i < int(itens.size()); ++i)
        if (Caixa(i)->isChecked()) r += QString::fromLatin1(itens[i].codigo) + ";";
    return r;
}

bool TfmCartaCorrecao::CCAutorizada(int numero)
{
    try {
        db::Query& ds = quCartaCorrecao;
        // The query takes its values from the current row, so a number other than the current
        // letter's answers false without asking the database.
        if (!ds.Active() || ds.IsEmpty() || ds.FieldByName("CICODIGO").AsInteger() != numero) return false;
        auto q = dmGlobal->CriarIbQuery();
        q->SetSQLText(sqlAutorizada);
        q->ParamByName("MEDOCUMENTO").SetAsString(CampoCarta(ds, "CIDOCUMENTO"));
        q->ParamByName("MESERIE").SetAsString(CampoCarta(ds, "CISERIE"));
        q->ParamByName("MEFILIAL").SetAsString(CampoCarta(ds, "CIFILIAL"));
        q->ParamByName("CLCODIGO").SetAsString(CampoCarta(ds, "CLCODIGO"));
        q->ParamByName("OFCODIGO").SetAsString(CampoCarta(ds, "OFCODIGO"));
        // The event sequence is compared as text, cut to 15 characters.
        q->ParamByName("NERECIBO").SetAsString(CampoCarta(ds, "CISEQEVENTOCCE").left(15));
        q->Open();
        return q->Fields(0).AsInteger() > 0;
    } catch (const db::EAbort&) {
        // An abort is passed on untouched; only other errors are reported, and those answer false.
        throw;
    } catch (const std::exception& e) {
        FalhaCarta("TfmCartaCorrecao.CCAutorizada", "Falha ao verificar autorização da CC-e", e);
        return false;
    }
}

QString TfmCartaCorrecao::MontaChave()
{
    db::Query& ds = quCartaCorrecao;
    if (!ds.Active() || ds.IsEmpty()) return {};
    // The parts are joined without separators or trimming, and their order is part of the key:
    // branch "1", document "123", series "E1", operation "5" and partner "77" give "1123E1577".
    // Any change here would stop the match with the OBCODIGO values stored in that form.
    return CampoCarta(ds, "CIFILIAL") + CampoCarta(ds, "CIDOCUMENTO") + CampoCarta(ds, "CISERIE") + CampoCarta(ds, "OFCODIGO") +
           CampoCarta(ds, "CLCODIGO");
}

void TfmCartaCorrecao::CarregaNFChave(const QString& chave)
{
    // Closed before the key is tested, so an empty key leaves the query inactive and no text from
    // an earlier letter can be taken for this one.
    quNFChave.Close();
    if (chave.isEmpty()) return;
    quNFChave.ParamByName("OBCODIGO").SetAsString(chave);
    quNFChave.Open();
}

// Without a current letter the series is empty and the answer is false, so handlers that return on
// false never go on to read fields of an empty dataset.
bool TfmCartaCorrecao::Eletronica()
{
    // an NF-e series here is two characters beginning with "E" (main's SerieNFe also takes "S" and "C")
    const QString serie = quCartaCorrecao.Active() && !quCartaCorrecao.IsEmpty() ? CampoCarta(quCartaCorrecao, "CISERIE").trimmed()
                                                                               : QString();
    return dmGlobal->ParamEmpresa("CCE") == "S" && serie.size() == 2 && serie.startsWith('E') && SerieNFe(serie);
}

void TfmCartaCorrecao::quCartaCorrecaoBeforePost(db::DataSet& ds)
{
    const bool cce = dmGlobal->ParamEmpresa("CCE") == "S";
    // A row being inserted is exempt from the authorisation check. The checks in this method have
    // no return after the warning, so refusing the post relies on MostraAviso with true leaving
    // the method.
    if (cce && ds.State() != db::DataSetState::dsInsert && CCAutorizada(ds.FieldByName("CICODIGO").AsInteger()))
        MostraAviso(QString::fromUtf8("Não é possível alterar uma CC-e já autorizada"), true);
    if (CampoCarta(ds, "CLCODIGO").trimmed().isEmpty()) MostraAviso(QString::fromUtf8("Cliente inválido"), true);
    const QString chave = CampoCarta(ds, "MENFEIDNOTA").trimmed();
    // The sequence counts the letters of one NF-e key: with 2 as the highest stored, this one gets
    // 3. A letter that already has a sequence keeps it when saved again, and one without a key
    // gets none.
    if (cce && !chave.isEmpty() && ds.FieldByName("CISEQEVENTOCCE").AsInteger() < 1)
        ds.FieldByName("CISEQEVENTOCCE").SetAsInteger(dmGlobal->MaximoDado("CISEQEVENTOCCE", "AUGC39CI", "MENFEIDNOTA", chave) + 1);
    // The replacement repeats because one pass only halves a run of blanks: four become two, then
    // one.
    QString texto = CampoCarta(ds, "CIOBSERVACAO").trimmed();
    while (texto.contains("  ")) texto.replace("  ", " ");
    ds.FieldByName("CIOBSERVACAO").SetAsString(texto);
    // The stored string is rebuilt from the boxes at each post, replacing what the field held. At
    // three characters a code, 33 codes take 99 characters and 34 would take 102.
    const QString codigos = SalvarCorrecao();
    // the column holds 100 characters: a 34th code would be cut off silently
    if (codigos.size() / 3 > maximoItensCorrecao)
        MostraAviso(QString::fromUtf8("A carta de correção comporta no máximo 33 itens de correção."), true);
    ds.FieldByName("CICODIGOCORRECAO").SetAsString(codigos);
}

// Makes the dataset writable before fields are set from code: a closed one is opened, an empty one
// gets a new row, a row being browsed goes into edit, and one already in insert or edit is left
// alone so its typed values survive.
void TfmCartaCorrecao::EmEdicao()
{
    if (!quCartaCorrecao.Active()) quCartaCorrecao.Open();
    if (quCartaCorrecao.State() == db::DataSetState::dsInsert || quCartaCorrecao.State() == db::DataSetState::dsEdit)
        return;
    if (quCartaCorrecao.IsEmpty())
        dmGlobal->InserirRegistro(quCartaCorrecao);
    else
        quCartaCorrecao.Edit();
}

void TfmCartaCorrecao::bbNovoClick()
{
    quCartaCorrecao.Close();
    quCartaCorrecao.Open();
    dmGlobal->InserirRegistro(quCartaCorrecao);
}

void TfmCartaCorrecao::sbAnteriorProximoClick(int passo)
{
    // Saved before the number is read, because posting a new letter may draw a different number
    // from the provisional one.
    dmGlobal->SalvarAlteracoes(quCartaCorrecao);
    const int atual = quCartaCorrecao.Active() && !quCartaCorrecao.IsEmpty()
                          ? quCartaCorrecao.FieldByName("CICODIGO").AsInteger()
                          : 0;
    // The step is plain arithmetic on the number, not a move to the next stored letter: after 7
    // comes 8 even if 8 was deleted, and the form is then empty. From an empty form the next
    // number is 1. Stepping back from 1 gives 0, which loads the full list.
    CarregaCartaCorrecao(atual + passo);
}

void TfmCartaCorrecao::sbPesqCartaClick()
{
    QString r1, r2, r3;
    // A cancelled search returns before anything is saved or reloaded, leaving the current letter
    // as it was.
    if (!SelecionaPesquisaGeral(TpCartaCorrecao, r1, r2, r3, "CICODIGO")) return;
    dmGlobal->SalvarAlteracoes(quCartaCorrecao);
    CarregaCartaCorrecao(r1.toInt());
}

void TfmCartaCorrecao::sbPesqClienteClick()
{
    // Comes before the search, so cancelling the search still leaves the row in insert or edit.
    EmEdicao();
    QString codigo;
    // The choice follows the text shown in the box, which must stay equal to the caption given to
    // SetItems in the constructor.
    if (ui_->dbcbTipo->currentText() == "Sua Nota Fiscal") {
        QString tipo;
        if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ").trimmed() != "N")) return;
    } else {
        QString nome, tipo;
        if (!SelecionaCliente(nome, codigo, tipo, false)) return;
    }
    if (!codigo.isEmpty()) quCartaCorrecao.FieldByName("CLCODIGO").SetAsString(codigo);
    MostraParceiro();
}

void TfmCartaCorrecao::btnImportarClick()
{
    QString documento, serie, operacao, parceiro, filial, situacao, caixa;
    double total = 0;
    QDateTime data;
    // Type "S" searches the entry documents; any other type, or no letter at all, searches the
    // exit documents.
    const bool entrada = quCartaCorrecao.Active() && !quCartaCorrecao.IsEmpty() && CampoCarta(quCartaCorrecao, "CITIPO") == "S";
    const bool ok = entrada ? SelecionaDocumentoEntrada(documento, serie, operacao, parceiro, filial, situacao, total, data)
                            : SelecionaDocumentoSaida(documento, serie, operacao, parceiro, filial, situacao, total, data, caixa);
    if (!ok) return;
    // Only after a document was chosen, so a cancelled search neither starts a new letter nor puts
    // the current one into edit.
    EmEdicao();
    db::DataSet& ds = quCartaCorrecao;
    ds.FieldByName("CLCODIGO").SetAsString(parceiro);
    ds.FieldByName("CIFILIAL").SetAsString(filial);
    ds.FieldByName("CIDOCUMENTO").SetAsString(documento);
    ds.FieldByName("CISERIE").SetAsString(serie);
    ds.FieldByName("OFCODIGO").SetAsString(operacao);
    ds.FieldByName("MEDATA").SetAsDateTime(data);
    // The NF-e key is looked up with the same five values just copied into the letter, since
    // together they identify the document.
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText(sqlChaveNFe);
    q->ParamByName("DOCUMENTO").SetAsString(documento);
    q->ParamByName("COD_CLI").SetAsString(parceiro);
    q->ParamByName("SERIE_DOC").SetAsString(serie);
    q->ParamByName("OPERACAO_DOC").SetAsString(operacao);
    q->ParamByName("LOCAL_DOC").SetAsString(filial);
    q->Open();
    // Without a matching document the key is emptied, so a key from an earlier import does not
    // remain; the post then draws no event sequence.
    ds.FieldByName("MENFEIDNOTA").SetAsString(q->IsEmpty() ? QString() : q->Fields(0).AsString());
    MostraParceiro();
}

void TfmCartaCorrecao::btnProcessarClick()
{
    // The post comes first because it assigns the event sequence that CCAutorizada compares.
    dmGlobal->SalvarAlteracoes(quCartaCorrecao);
    if (!Eletronica()) return;
    if (CCAutorizada(quCartaCorrecao.FieldByName("CICODIGO").AsInteger()))
        MostraAviso(QString::fromUtf8("Não é possível alterar uma CC-e já autorizada"), true);
    db::DataSet& ds = quCartaCorrecao;
    // The document has to be loaded before the call below, which hands over the statement text of
    // quMov as it stands after this load.
    dmFiscal()->CarregarDocumento(CampoCarta(ds, "CIDOCUMENTO"), CampoCarta(ds, "CLCODIGO"), CampoCarta(ds, "CISERIE"),
                                  CampoCarta(ds, "OFCODIGO"), CampoCarta(ds, "CIFILIAL"));
    pacotes::NFEExecutarProcedimento("G", dmFiscal()->quMov.SQLText(), IbUserName, IbPassword);
}

void TfmCartaCorrecao::btnImprimirClick()
{
    dmGlobal->SalvarAlteracoes(quCartaCorrecao);
    if (Eletronica()) {
        CarregaNFChave(MontaChave());
        // An empty result means no authorised text is stored under this letter's key. The warning
        // here is followed by an explicit return, so nothing is printed.
        if (!quNFChave.Active() || quNFChave.IsEmpty()) {
            MostraAviso(QString::fromUtf8("A Carta de correção não está autorizada.") + "\r" +
                        QString::fromUtf8("Proceda com o envio antes de imprimir."));
            return;
        }
        pacotes::NFEExecutarProcedimento("IMPCCE", quNFChave.FieldByName("OBTEXTO").AsString(), IbUserName, IbPassword);
        return;
    }
    // Letters that are not electronic are printed by the local report, with sending disabled
    // meanwhile. Each way out of the block must enable the button again: the abort path does it
    // before rethrowing, the others reach the last line.
    ui_->btnProcessar->setEnabled(false);
    try {
        // The report works on this form by reference and is destroyed when the try block ends,
        // before the button is enabled again.
        auto r = std::make_unique<TqrCartaCorrecaoImp>(*this);
        r->Mostra();
    } catch (const db::EAbort&) {
        ui_->btnProcessar->setEnabled(true);
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Erro desconhecido: " + QString::fromUtf8(e.what()));
    }
    ui_->btnProcessar->setEnabled(true);
}

void TfmCartaCorrecao::btnEmailClick()
{
    dmGlobal->SalvarAlteracoes(quCartaCorrecao);
    // There is no paper alternative here as there is in printing: for a letter that is not
    // electronic the button only saves.
    if (!Eletronica()) return;
    CarregaNFChave(MontaChave());
    if (!quNFChave.Active() || quNFChave.IsEmpty()) {
        MostraAviso(QString::fromUtf8("A Carta de correção não está autorizada.") + "\r" +
                    QString::fromUtf8("Proceda com o envio antes de imprimir."));
        return;
    }
    db::DataSet& ds = quCartaCorrecao;
    // Unlike printing, e-mailing also loads the letter's document into the fiscal module before
    // the package is called.
    dmFiscal()->CarregarDocumento(CampoCarta(ds, "CIDOCUMENTO"), CampoCarta(ds, "CLCODIGO"), CampoCarta(ds, "CISERIE"),
                                  CampoCarta(ds, "OFCODIGO"), CampoCarta(ds, "CIFILIAL"));
    pacotes::NFEExecutarProcedimento("ENVCCE", quNFChave.FieldByName("OBTEXTO").AsString(), IbUserName, IbPassword);
}

// The product record's life: the defaults of a new product, every check and completion of the save, what
// follows the save, what a register window loads when it moves to another product, and the deletion with its
// reviews of what refers to the product.
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "partners/uEntradasParceiros.h"
#include "partners/uSPED.h"
#include "platform/siblings/Siblings.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QWidget>
#include <exception>

namespace {

using dmprod::Texto;
using dmprod::Valor;

using dmprod::Param;

bool Editando(db::DataSet& ds) { return ds.State() == db::DataSetState::dsEdit; }

// The hourglass while the save looks codes up, put back also on failure.
struct Ampulheta {
    // The cursor is touched only under a QApplication, since a plain QCoreApplication has no
    // override cursor. Constructor and destructor make the same test, so each set is matched by
    // one restore.
    Ampulheta()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Ampulheta()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
};

// The classification fields whose change needs the release password, in the order the prompts are shown.
// porCodigo: a type or model, asked also when an empty one is filled.
struct Liberacao {
    const char* campo;
    const char* rotulo;
    bool porCodigo;
};
// Adding a row is enough to protect another field, as the check walks this table. The order of the
// rows is the order of the prompts.
const Liberacao liberacoes[] = {
    {"GRUPO", "Informe a senha para alteração do Grupo.", false},
    {"COM_FAB_S_FS", "Informe a senha para alteração da Origem.", false},
    {"UNIDADE_MEDIDA", "Informe a senha para alteração da Unidade de Medida.", false},
    {"LOCALIZACAO", "Informe a senha para alteração do Local Inicial.", false},
    {"PNCODIGO", "Informe a senha para alteração do Tipo.", true},
    {"FOFABRICANTE", "Informe a senha para alteração do Fabricante.", false},
    {"ENCODIGO", "Informe a senha para alteração do Modelo.", true},
};

// Compares the stored value with the edited one. For an ordinary field both must be filled, so
// group "01" to "02" asks, but empty to "02" does not. For a type or model, empty to 5 asks, while
// clearing it to null or 0 does not.
bool MudouClassificacao(const db::Field& f, bool porCodigo)
{
    const QString antigo = f.OldValue().toString().trimmed();
    const QString novo = f.AsString().trimmed();
    if (porCodigo)
        return !f.IsNull() && f.AsInteger() != 0 && novo != antigo;
    return !antigo.isEmpty() && !novo.isEmpty() && antigo != novo;
}

// When SENHAMORREL is empty, a blank entry is the one accepted; otherwise the comparison is left
// to SenhaLiberacaoConfere.
bool SenhaLiberacaoValida(const QString& digitada)
{
    if (dmGlobal->ParamEmpresa("SENHAMORREL").isEmpty())
        return digitada.isEmpty();
    return dmprod::SenhaLiberacaoConfere(digitada);
}

// Step 6: every applicable prompt is shown, even after a failed one.
void VerificaSenhasLiberacao(db::DataSet& ds)
{
    const QString usuario = IbUserName.trimmed().toUpper();
    // A new product has no earlier classification to protect, and the two administrative users
    // change it without prompts. The names are compared in upper case.
    if (!Editando(ds) || usuario == "SYSDBA" || usuario == NomeUsuarioMestre())
        return;
    bool valido = true;
    bool perguntou = false;
    for (const Liberacao& l : liberacoes) {
        if (!MudouClassificacao(ds.FieldByName(l.campo), l.porCodigo))
            continue;
        perguntou = true;
        QString senha;
        if (!SelecionaSenha("Senha para Liberar alteração", QString::fromUtf8(l.rotulo), senha) ||
            !SenhaLiberacaoValida(senha.trimmed()))
            valido = false;
    }
    // One wrong or cancelled password refuses the whole save, even if the others were right, and
    // the user gets a single message after the last prompt.
    if (perguntou && !valido)
        dmprod::Recusa("Aviso: operação abortada.\rA Senha informada é inválida!");
}

// Step 3: customer 53's codes and classification.
void VerificaEspecifico53(db::DataSet& ds)
{
    if (Param("UGESPECIFICOEMPRESA") != "53")
        return;
    // Choosing "Manual" aborts the save quietly so that the user can type the code and save again;
    // another answer goes on to generate it.
    auto automatico = [](const QString& pergunta) {
        if (MostraPergunta(pergunta, {"Manual", "Automático"}) == "Manual")
            throw db::EAbort();
    };
    if (dmprod::Vazio(ds.FieldByName("PRCODIGOINTEGRACAO"))) {
        automatico("Código incremental não informado.\rDeseja informar manualmente ou automaticamente?");
        // Codes holding anything but digits are filtered out, so the cast cannot fail on them.
        // With no numeric code stored the maximum is null, which reads as 0, and the first code
        // becomes 1.
        const qint64 maior =
            Valor("select max(cast(PRCODIGOINTEGRACAO as bigint)) from ACEC1101 where PRCODIGOINTEGRACAO similar to "
                  "'[0-9]+'")
                .toLongLong();
        ds.FieldByName("PRCODIGOINTEGRACAO").SetAsString(QString::number(maior + 1));
    }
    // The product code is derived from the incremental one, so it must come after the step above:
    // highest 120 gives 121 and the product code 121P. It replaces a code already typed; an
    // existing product keeps its own, since this is its key.
    if (dmprod::Inserindo(ds))
        ds.FieldByName("CODIGO").SetAsString(Texto(ds, "PRCODIGOINTEGRACAO") + "P");
    // Group and subgroup are required before the next step, because the factory code is numbered
    // separately within each pair of them.
    if (Texto(ds, "GRUPO").isEmpty())
        dmprod::Recusa("Você deve informar o grupo");
    if (ds.FieldByName("SGCODIGO").AsInteger() < 1)
        dmprod::Recusa("Você deve informar o subgrupo especifico");
    if (dmprod::Vazio(ds.FieldByName("PRCODIGOFABRICA"))) {
        automatico("Código da fábrica não informado.\rDeseja informar manualmente ou automaticamente?");
        // With 41 as the highest numeric code in this group and subgroup, the product receives 42;
        // an empty pair starts at 1.
        const qint64 maior = Valor("select max(cast(PRCODIGOFABRICA as bigint)) from ACEC1101 where GRUPO = :G and "
                                   "SGCODIGO = :S and PRCODIGOFABRICA similar to '[0-9]+'",
                                   {{"G", ds.FieldByName("GRUPO").AsString()}, {"S", ds.FieldByName("SGCODIGO").AsInteger()}})
                                 .toLongLong();
        ds.FieldByName("PRCODIGOFABRICA").SetAsString(QString::number(maior + 1));
    }
    // Composes group, subgroup number and factory code, the first two padded to two digits. Group
    // 7, subgroup number 3 and factory code 42 give 07.03.00042. A value already filled in is
    // kept.
    if (Texto(ds, "PRCODIGOFORNECEDOR").isEmpty()) {
        const int subgrupo =
            Valor("select SGNUMERO from ACEC12SG where SGCODIGO = :S", {{"S", ds.FieldByName("SGCODIGO").AsInteger()}})
                .toInt();
        QString fabrica;
        for (const QChar c : ds.FieldByName("PRCODIGOFABRICA").AsString())
            if (c.isDigit())
                fabrica += c;
        // Letters and marks were dropped by the loop. Short codes get zeros on the left and long
        // ones keep their first five digits, so 1234567 becomes 12345.
        fabrica = fabrica.rightJustified(5, '0').left(5);
        ds.FieldByName("PRCODIGOFORNECEDOR")
            .SetAsString(QString("%1.%2.%3")
                             .arg(Texto(ds, "GRUPO").toInt(), 2, 10, QChar('0'))
                             .arg(subgrupo, 2, 10, QChar('0'))
                             .arg(fabrica));
    }
}

// Step 6: the configurable register composes the description and checks what it needs.
void VerificaCadastroConfiguravel(db::DataSet& ds)
{
    if (Param("PRAPLICACAO") != "C")
        return;
    const QString tipo = Valor("select PNDESCRICAO from ACEC17PN where PNCODIGO = :C",
                               {{"C", ds.FieldByName("PNCODIGO").AsInteger()}})
                             .toString()
                             .trimmed();
    const QString fabricante =
        Valor("select FNOME from AUGC0501 where FCOD = :C", {{"C", Texto(ds, "FOFABRICANTE")}}).toString().trimmed();
    const QString modelo = Valor("select ENDESCRICAO from AUGC23EN where ENCODIGO = :C",
                                 {{"C", ds.FieldByName("ENCODIGO").AsInteger()}})
                               .toString()
                               .trimmed();
    // Under PRCADASTRO "5" the model alone is the description. Otherwise type "Bomba",
    // manufacturer "Marca" and model "X2" give "Bomba Marca X2". Either way it replaces whatever
    // was typed in both description fields.
    const QString descricao = Param("PRCADASTRO") == "5" ? modelo : tipo + " " + fabricante + " " + modelo;
    ds.FieldByName("DESCRICAO").SetAsString(descricao);
    ds.FieldByName("PRDESCRICAOCOMERCIAL").SetAsString(descricao);
    if (Texto(ds, "DESCRICAO").isEmpty())
        dmprod::Recusa("Aviso: operação abortada.\rDecrição do Produto não foi definida!");
    if (Texto(ds, "LOCALIZACAO").isEmpty())
        dmprod::Recusa("Aviso: operação abortada.\rLocal Inicial não informado!");
    // Either source of the fiscal classification is enough: the text field or the NCCODIGO link.
    if (Texto(ds, "CLASSIFICACAO_FISCAL").isEmpty() && dmprod::Vazio(ds.FieldByName("NCCODIGO")))
        dmprod::Recusa("Aviso: operação abortada.\rCódigo N.C.M. Obrigatório!");
    const QString codigo = Texto(ds, "CODIGO");
    // This is the value that ProdutoNovoRegistro gives new products under the same PRAPLICACAO
    // setting. Such a product may have at most one distinct serial number.
    const bool unico = ds.FieldByName("PRGERANS").AsString() == QStringLiteral("Ú");
    if (unico && Valor("select count(distinct NSNUMERO) from AUGC50NS where PRCODIGO = :P", {{"P", codigo}}).toInt() > 1)
        dmprod::Recusa("Aviso: operação abortada.\rProduto possui Número de Série Múltiplos.");
    // The passwords come after the refusals above, so the user is not asked for them when the
    // record would be turned down for those reasons.
    VerificaSenhasLiberacao(ds);
    // the serial number the product's list opens on (the newest) tied to a contract keeps the product as it is
    if (Editando(ds) && unico &&
        Valor("select first 1 coalesce(ACCODIGO, 0) from AUGC50NS where PRCODIGO = :P order by NSCODIGO desc",
              {{"P", codigo}})
                .toInt() > 0)
        dmprod::Recusa("Aviso: operação abortada.\rProduto \"" + Texto(ds, "DESCRICAO") + "\" \r" +
                       "não pode ser alterado por estar em Contrato.");
}

// Steps 11 and 12: the bar code's uniqueness, then the codes and dates of the save.
void VerificaCodigoBarras(TdmProdutos& m, db::DataSet& ds)
{
    const QString barras = Texto(ds, "OUTRO_CODIGO");
    // The uniqueness question is skipped for an empty bar code and for the configurable register.
    // The product's own code is excluded from the count, so saving it again does not match itself.
    if (!barras.isEmpty() && Param("PRAPLICACAO") != "C") {
        bool continuar = false;
        try {
            QString sql = "select count(*) from ACEC1101 where OUTRO_CODIGO = :B and CODIGO <> :C";
            const QString local = Texto(ds, "PRLOCAL");
            // With a PRLOCAL filled in, the same bar code counts as a duplicate only within that
            // PRLOCAL; without one, the search covers the whole table.
            if (!local.isEmpty())
                sql += " and PRLOCAL = :L";
            const int n = local.isEmpty()
                              ? Valor(sql, {{"B", ds.FieldByName("OUTRO_CODIGO").AsString()}, {"C", Texto(ds, "CODIGO")}}).toInt()
                              : Valor(sql, {{"B", ds.FieldByName("OUTRO_CODIGO").AsString()},
                                            {"C", Texto(ds, "CODIGO")},
                                            {"L", local}})
                                    .toInt();
            continuar = n <= 0 || MostraPergunta("Já existe um produto cadastrado com esse Código de Barras! Tem certeza de que deseja continuar?",
                                                 {"Sim", "Não"}) == "Sim";
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception&) {
            // A lookup that failed has proved nothing about uniqueness, so it counts as a refusal
            // and not as permission.
            continuar = false;
        }
        if (!continuar)
            dmprod::Recusa("Aviso: operação abortada.\rCódigo de Barras \"" + barras + "\" \r" + "já existe no cadastro.");
    }

    // Starts after the bar code question and lasts until the method ends, so the lookups and
    // generated codes below run under the hourglass.
    Ampulheta ampulheta;
    // PRBARRASVAZIO chooses how an empty bar code is filled. "G" copies the product code on any
    // save, "S" copies it on insertion when the field is null, and "E" builds an EAN-13 from a
    // numeric code. Other values leave it empty.
    const QString vazio = Param("PRBARRASVAZIO");
    const QString codigo = Texto(ds, "CODIGO");
    if (vazio == "G" && Texto(ds, "OUTRO_CODIGO").isEmpty())
        ds.FieldByName("OUTRO_CODIGO").SetAsString(ds.FieldByName("CODIGO").AsString());
    ds.FieldByName("DATA_MODIFICACAO").SetAsDate(QDate::currentDate());
    if (dmprod::Inserindo(ds)) {
        // This needs the definitive code, so the steps that compose or number it must run earlier
        // in PassosGuardados.
        if (Valor("select count(*) from ACEC1101 where CODIGO = :C", {{"C", codigo}}).toInt() > 0)
            dmprod::Recusa("Código do produto já cadastrado. Gravação abortada, para continuar selecione outro código.");
        // "7" is the value the new-product prompt sets for a service, and a service gets no
        // opening balance. The step is also skipped when there is no fiscal module instance.
        if (ds.FieldByName("COM_FAB_S_FS").AsString() != "7" && dmFiscal()) {
            dmFiscal()->VerificaBalancoInicialProduto(codigo);
            // the count reports its own failures and goes on; a product is never stored without it
            if (Valor("select count(*) from ACEM14IT where CODIGOPRODUTO = :C and SERIE = 'AC'", {{"C", codigo}}).toInt() == 0)
                throw db::EDatabaseError(QStringLiteral("Balanço inicial do produto ") + codigo + " não foi criado.");
        }
        if (vazio == "S" && ds.FieldByName("OUTRO_CODIGO").IsNull())
            ds.FieldByName("OUTRO_CODIGO").SetAsString(codigo);
    }
    bool numero = false;
    codigo.toLongLong(&numero);
    // At most twelve digits fit ahead of the check digit, hence the size limit. The code is filled
    // with zeros on its right, so 123 becomes 123000000000 and the check digit is appended as the
    // thirteenth.
    if (vazio == "E" && ds.FieldByName("OUTRO_CODIGO").IsNull() && codigo.size() < 13 && numero) {
        const QString doze = codigo.leftJustified(12, '0');
        ds.FieldByName("OUTRO_CODIGO").SetAsString(doze + DigitoVerificadoEAN13(doze));
    }
    (void)m;
}

// Steps 3 to 18, inside the save's guard.
void PassosGuardados(TdmProdutos& m, db::DataSet& ds)
{
    VerificaEspecifico53(ds);
    if (Param("UGSPED") == "C") {
        // The findings are shown in a window, but its result is not tested, so by itself this step
        // does not stop the save.
        const QString falhas = SPEDValidaCadastroProdutos(ds);
        if (!falhas.trimmed().isEmpty())
            MostraAvisoExtenso("Validações SPED", falhas, true, "Confirmação");
    }
    if (Param("PVCONTACOMISSAO") == "6" && Texto(ds, "CODIGO").isEmpty()) {
        ds.FieldByName("CODIGO").SetText(dmGlobal->CodigoCadastralDisponivel(
            "CODIGO", "ACEC1101", "00000000000", 99999999999LL,
            Param("PRGRADE") == "M" ? "and CODIGO <> '999'" : "where CODIGO <> '999'"));
        // A product saved without a group goes to the one described as PRE-CADASTRO. If that group
        // does not exist the field receives an empty text.
        if (Texto(ds, "GRUPO").isEmpty())
            ds.FieldByName("GRUPO").SetAsString(
                Valor("select first 1 CODIGO from ACEC1201 where DESCRICAO = 'PRE-CADASTRO'").toString());
    }
    VerificaCadastroConfiguravel(ds);
    // Read once here and used again below, where PRCADASTRO "I" or "F" requires operations per
    // state for "F".
    const QString tributo = ds.FieldByName("TIPO_SUB_TRIB").AsString();
    // Only the answer "Não" aborts here, unlike the bar code and stock questions, which need an
    // explicit "Sim" to go on.
    if ((tributo == "F" || tributo == "I") && ds.FieldByName("PERCENTUAL_ICMS").AsFloat() > 0 &&
        MostraPergunta("Tipo de substituição não possui ICMS de Venda. Deseja continuar?", {"Sim", "Não"}) == "Não")
        throw db::EAbort();
    m.ProdutoCorrenteVerificaGenerator(true);
    static const QString esquemas = "SDGBCKAE";
    const QString esquema = Param("PRGRUPOPREFIXO");
    // The size test is needed because contains() is true for an empty text and for a run such as
    // "DG". Only a single listed letter composes the code from the group and the other
    // classification fields. A CODIGO field whose Tag is 10 keeps the code it has.
    if (dmprod::Inserindo(ds) && ds.FieldByName("CODIGO").Tag != 10 && esquema.size() == 1 && esquemas.contains(esquema)) {
        // The type comes from the product's application rows when that query is open and has one;
        // otherwise the composer receives an empty text.
        const QString tipo =
            m.quProdAplic.Active() && !m.quProdAplic.IsEmpty() ? m.quProdAplic.FieldByName("PNCODIGO").AsString() : QString();
        ds.FieldByName("CODIGO").SetText(m.FormataCodigoProdutoGrupo(
            ds.FieldByName("GRUPO").AsString(), ds.FieldByName("COD_EMB_COLECAO").AsString(),
            ds.FieldByName("PRLOCAL").AsString(), ds.FieldByName("FOFABRICANTE").AsString(), tipo,
            ds.FieldByName("PRORIGEMFISCAL").AsString()));
    }
    // The last chance for a code to exist: the automatic steps are over, and the checks and
    // related inserts that follow all use it as their key.
    if (Texto(ds, "CODIGO").isEmpty())
        dmprod::Recusa("Código do produto inválido.");
    VerificaCodigoBarras(m, ds);
    // Taken again from the record because earlier steps may have replaced it. From here on the
    // code no longer changes.
    const QString codigo = Texto(ds, "CODIGO");
    if (dmprod::Inserindo(ds) && Param("PRAPLICACAO") == "S")
        m.InserirSimilaridadeProdutoNovo(codigo, ds.FieldByName("PRCODIGOFORNECEDOR").AsString(),
                                         ds.FieldByName("FOFABRICANTE").AsString(),
                                         ds.FieldByName("OUTRO_CODIGO").AsString(),
                                         ds.FieldByName("PRDESCRICAOCOMERCIAL").AsString(),
                                         ds.FieldByName("LBCODIGO").AsInteger());
    const QString faixas = Param("PVDESCONTOPRCL");
    if (dmprod::Inserindo(ds) && (faixas == "I" || faixas == "Q"))
        m.InserirFaixaPrecoProduto(codigo);
    if (dmprod::Inserindo(ds))
        ds.Tag = 9;
    const QString cadastro = Param("PRCADASTRO");
    if ((cadastro == "I" || cadastro == "F") && tributo == "F") {
        // Counted twice: before the window opens, to know whether it is needed, and after it
        // closes, to see whether the user really stored something.
        auto semOperacoes = [&] {
            return Valor("select count(*) from AFVC09OU where PRCODIGO = :P", {{"P", codigo}}).toInt() == 0;
        };
        if (semOperacoes()) {
            siblings::Call("Mor3Out70", "ShowJanelaOut", {QString("fmOperacaoProduto")});
            if (semOperacoes())
                dmprod::Recusa("Não foi possível salvar registro! Operações por UF não informadas.");
        }
    }
    // Both prices are rounded to two places, so 10.001 against a stored 10.00 is no change. A new
    // product has no stored row and reads as 0, so a sale price above zero counts as a change for
    // it. The comparison must precede the post, while the old price is still in the table.
    if (Param("ATREMANUFATURA") == "P") {
        const double gravado =
            ArredondaCasas(Valor("select PCO_VENDA from ACEC1101 where CODIGO = :P", {{"P", codigo}}).toDouble(), 2);
        if (gravado != ArredondaCasas(ds.FieldByName("PCO_VENDA").AsFloat(), 2))
            parceiros::CtrAlteracaoPrecoProduto(codigo, ds.FieldByName("PCO_VENDA").AsFloat());
    }
    // Stock may have moved while the record was open. If the form holds 10 and the table 8, a
    // "Sim" saves 8 and any other answer aborts, so the old figure does not overwrite the
    // movement.
    if (Param("PVCONTACOMISSAO") == "X" && Editando(ds)) {
        const double gravado = Valor("select ESTOQUE from ACEC1101 where CODIGO = :P", {{"P", codigo}}).toDouble();
        if (gravado != ds.FieldByName("ESTOQUE").AsFloat()) {
            if (MostraPergunta("O produto no banco de dados está gravado com a Estoque diferente ao que está tentando salvar. Será mantido o Estoque do banco de dados, tem certeza de que deseja continuar? ",
                               {"Sim", "Não"}) != "Sim")
                throw db::EAbort();
            ds.FieldByName("ESTOQUE").SetAsFloat(gravado);
        }
    }
}

} // namespace

// The product mirror of the second data module checks its saves the same way.
namespace dmprod {
// Gives the other module access to a check that is private to this file through the unnamed
// namespace.
void ProdutoVerificaCadastroConfiguravel(db::DataSet& ds) { VerificaCadastroConfiguravel(ds); }
} // namespace dmprod

// ---------------------------------------------------------------- new product
namespace dmprod {
// Shared default filling; m may be null, in which case the generator step is skipped.
// DrvDevVerificarEvento comes last so that it sees the record with its defaults in place.
void ProdutoNovoRegistro(TdmProdutos* m, db::DataSet& ds)
{
    ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
    // Runs ahead of the numeric defaults, so whatever it writes to numeric fields cannot replace
    // the 1, 1 and 18 assigned below.
    TdmGlobal::ZerarFloatField(ds);
    // A product never edited keeps this 0; quProdutosBeforePost adds 100 on the first edit.
    ds.FieldByName("PRINDORIGEM").SetAsInteger(0);
    ds.FieldByName("DATA_INCLUSAO").SetAsDate(QDate::currentDate());
    ds.FieldByName("DATA_MODIFICACAO").SetAsDate(QDate::currentDate());
    // Starting values that the user may change. The "4" in COM_FAB_S_FS stands for a product
    // rather than a service, as the prompt below shows, and that prompt may replace it.
    for (const auto& [campo, valor] : {std::pair{"TIPO_SUB_TRIB", "T"}, {"COM_FAB_S_FS", "4"}, {"PRTIPOGIRO", "N"},
                                       {"PRIMUNE", "N"}, {"PRORIGEMFISCAL", "0"}, {"LISTA_PRECO", "S"},
                                       {"PRATIVO", "S"}, {"PRINVENTARIO", "S"}})
        ds.FieldByName(campo).SetAsString(valor);
    ds.FieldByName("NO_VOLUMES").SetAsFloat(1);
    ds.FieldByName("QTDE_EMBALAGEM").SetAsFloat(1);
    if (Param("ESTADO") == "RS")
        ds.FieldByName("PERCENTUAL_ICMS").SetAsFloat(18);
    if (m)
        m->ProdutoCorrenteVerificaGenerator(false);
    // Any answer but "Produto" yields "7", which exempts the record from the unit of measure and
    // the opening balance at save time.
    if (Param("PRCADASTRO") == "C")
        ds.FieldByName("COM_FAB_S_FS")
            .SetAsString(MostraPergunta("Deseja Cadastrar Produto ou Serviço?", {"Produto", "Serviço"}) == "Produto" ? "4"
                                                                                                                   : "7");
    if (Param("PRAPLICACAO") == "C") {
        ds.FieldByName("PRGERANS").SetAsString(QStringLiteral("Ú"));
        // The lowest code among the locations marked as origin. If there is none the field stays
        // empty, and VerificaCadastroConfiguravel will refuse the save until the user fills it.
        const QString local =
            Valor("select first 1 CODIGO from ACEC1401 where LEORIGEM = 'S' order by CODIGO").toString().trimmed();
        if (!local.isEmpty())
            ds.FieldByName("LOCALIZACAO").SetAsString(local);
    }
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}
} // namespace dmprod

void TdmProdutos::quProdutosNewRecord(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quProdutosNewRecord");
    dmprod::ProdutoNovoRegistro(this, ds);
}

// ---------------------------------------------------------------- the save
void TdmProdutos::quProdutosBeforePost(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quProdutosBeforePost");
    const QString fabricante = Texto(ds, "FOFABRICANTE");
    if (!fabricante.isEmpty()) {
        QString digitos;
        // Keeps just the digits of the manufacturer's document, so 12.345/6 becomes 123456. A
        // document with no digits or only zeros is stored as empty, and removing the manufacturer
        // clears the field too.
        for (const QChar c : dm_.CarregaDado("FCNPJ_CIC", "AUGC0501", "where FCOD = " + StrToSQL(fabricante)))
            if (c.isDigit())
                digitos += c;
        ds.FieldByName("PRCNPJFAB").SetAsString(digitos.toLongLong() == 0 ? QString() : digitos);
    } else {
        ds.FieldByName("PRCNPJFAB").SetAsString({});
    }
    // A service, marked "7", has no unit to demand.
    if (ds.FieldByName("COM_FAB_S_FS").AsString() != "7" && ds.FieldByName("UNIDADE_MEDIDA").IsNull())
        dmprod::Recusa("Campo Unidade de Medida do Produto \"" + ds.FieldByName("DESCRICAO").AsString() +
                       "\" não preenchido!");

    // a failure of the checks and completions never lets the product be stored half-checked
    try {
        PassosGuardados(*this, ds);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("quProdutosBeforePost", e);
        MostraAviso("Falha ao gravar produto\r" + TraduzirExcecao(e));
        throw db::EAbort();
    }

    if (Editando(ds)) {
        db::Field& origem = ds.FieldByName("PRINDORIGEM");
        // Marks the record as edited by adding 100 once: 0 becomes 100, and a later save leaves
        // 100 alone because it is not below 99. A null counts as -1 and becomes 99, which also
        // stays put from then on.
        const int v = origem.IsNull() ? -1 : origem.AsInteger();
        origem.SetAsInteger(v < 99 ? v + 100 : v);
    }
    // The product type decides PRGERANS under this setting, so a value chosen on the form is
    // replaced on each save that has a type.
    if (Param("GPGERANS") == "T" && ds.FieldByName("PNCODIGO").AsInteger() > 0)
        ds.FieldByName("PRGERANS").SetValue(
            Valor("select PNGERALOTE from ACEC17PN where PNCODIGO = :T", {{"T", ds.FieldByName("PNCODIGO").AsInteger()}}));
    const QString codigo = Texto(ds, "CODIGO");
    const QString fornecedor = Texto(ds, "COD_FORNECEDOR");
    const QString codigoFornecedor = Texto(ds, "PRCODIGOFORNECEDOR");
    // Adds the missing relation with the main supplier. It needs both the supplier and the
    // supplier's code for the product, and is skipped when the supplier is marked "N" or the pair
    // already exists. An unknown supplier reads as empty and is not blocked here.
    if (!fornecedor.isEmpty() && !codigoFornecedor.isEmpty() &&
        Valor("select FORELACAOPRODUTO from AUGC0501 where FCOD = :F", {{"F", fornecedor}}).toString().trimmed() != "N" &&
        ExisteRelacaoProdutoFornecedor(codigo, fornecedor) <= 0) {
        if (!quProdXForn.Active())
            CarregaProdutoXFornecedor(codigo, fornecedor, {});
        // Loading by supplier left Tag at 1, which would make the new row look for a current
        // supplier in quPrestador. With 0 it takes its starting prices and rates from this product
        // instead.
        quProdXForn.Tag = 0;
        quProdXForn.Append();
        // The keys are set explicitly after Append because the defaults supply only the product
        // side, and the supplier must be this record's own. Post then runs the relation's own
        // checks, which stamp the user and date.
        quProdXForn.FieldByName("PRODUTO").SetAsString(codigo);
        quProdXForn.FieldByName("FORNECEDOR").SetAsString(fornecedor);
        quProdXForn.FieldByName("FICODIGOFORNECEDOR").SetAsString(ds.FieldByName("PRCODIGOFORNECEDOR").AsString());
        quProdXForn.Post();
    }
    // Stamped after the other steps so that the time is that of the completed save, not of its
    // start.
    ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

// ---------------------------------------------------------------- after the save
void TdmProdutos::quProdutosAfterPost(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quProdutosAfterPost");
    DrvDevVerificarEvento(ds, "AFTERPOST");
    dmprod::CommitRetem();
    const QString codigo = ds.FieldByName("CODIGO").AsString();
    const QString cadastro = Param("PRCADASTRO");
    QString acao = "Alterou Prod." + codigo;
    QString observacao;
    // The requester is asked for in the product window alone, so saves started elsewhere are
    // logged with prices instead of stopping for a prompt. The name starts as the logged-in user,
    // and the log is written whether or not the prompt is confirmed.
    if ((cadastro == "S" || cadastro == "I") && NomeJanelaAtiva() == "fmProduto") {
        QString solicitante = IbUserName;
        Seleciona1Texto("Controle de alteração", "Informe o usuário solicitante da alteração/inserção do produto:",
                        solicitante);
        // The 9 was left by PassosGuardados; without it an insertion would be logged as an
        // alteration.
        if (ds.Tag == 9)
            acao = "Inseriu Prod." + codigo;
        observacao = "Solicitante " + solicitante;
    } else {
        observacao = " Pco Venda/Custo :" + ds.FieldByName("PCO_VENDA").DisplayText() + "/" +
                     ds.FieldByName("PCO_CUSTO").DisplayText();
    }
    dm_.GravaLogComChave(IbUserName, acao, observacao, "ACEC1101", QDate::currentDate(), QTime::currentTime(), codigo);
    // Either module may have flagged the product as new. Both flags are cleared, so the stock
    // position is computed once and not again on the next save.
    const bool novo = bProdutoNovoCorrente || (dmFiscal() && dmFiscal()->bProdutoNovoCorrente);
    if (novo) {
        bProdutoNovoCorrente = false;
        if (dmFiscal()) {
            dmFiscal()->bProdutoNovoCorrente = false;
            // The stock is taken from the fiscal position and written with direct SQL, since the
            // record has already been posted.
            const double estoque = dmFiscal()->PosicaoEstoque(codigo);
            dmprod::Executa("update ACEC1101 set ESTOQUE = :E where CODIGO = :C", {{"E", estoque}, {"C", codigo}});
            dmprod::CommitRetem();
        }
    }
    // Brings the stock written above into the dataset; otherwise the form would show, and might
    // later save, the old figure.
    ds.Refresh();
    InserirFornecedorPreferencialProduto(codigo, ds.FieldByName("COD_FORNECEDOR").AsString());
    // Ends the insertion mark, so that the next edit of this same dataset is not logged as a new
    // product.
    ds.Tag = 0;
}

// ---------------------------------------------------------------- moving to another product
void TdmProdutos::quProdutosAfterScroll(db::DataSet& ds)
{
    TraceScope t(ds.Name + "AfterScroll");
    const QString codigo = ds.FieldByName("CODIGO").AsString();
    // Scrolling happens in other windows as well, and the related loads are worth their queries
    // only where the product window shows them.
    if (NomeJanelaAtiva() == "fmProduto") {
        const QString fabricante = Texto(ds, "FOFABRICANTE");
        if (!fabricante.isEmpty() && dmParceiros)
            dmParceiros->CarregaLinhaFornecedor(fabricante, false);
        QWidget* modelo = ComponenteJanelaAtiva("dblcAplicModelo");
        // The application rows are loaded only if the window has this model combo and it does not
        // sit directly inside the inclusion group box.
        if (modelo && !(modelo->parentWidget() && modelo->parentWidget()->objectName() == "gbAplicacaoInclusao"))
            CarregaProdutoAplicacao(codigo);
        const QString precoInt = Param("PRPRECOINT");
        if (precoInt == "I" || precoInt == "2") {
            // The cast gives null both when quFoto is missing and when it is another kind of
            // dataset; either case is traced and the scroll goes on.
            if (auto* fotos = dynamic_cast<db::Query*>(dmGlobal->DataSetPorNome("quFoto")))
                CarregaImagemProduto(*fotos, codigo, "P");
            else
                t("quFoto não disponível");
        }
        if (Param("PRAPLICACAO") == "C") {
            const int tipo = ds.FieldByName("PNCODIGO").AsInteger();
            // The lists follow the product's classification: manufacturers depend on its type, and
            // models on type and manufacturer together.
            CarregaFabricantesTipo(tipo);
            CarregaModelosTipoFabricante(tipo, Texto(ds, "FOFABRICANTE"));
            t("CarregaNumerosSerieProduto: " + codigo);
            siblings::Call("Mor3Out70", "CarregaNumerosSerieProduto",
                           {codigo, QString(), QString(), QString("quNSProduto"), QString()});
        }
        const QString cadastro = Param("PRCADASTRO");
        if (cadastro == "X")
            CarregaProdutoFaixa({}, codigo.trimmed().isEmpty() ? QString("###") : codigo, {});
        // The group is searched by its first three characters, so a product in 01205 loads 012.
        if (cadastro == "B")
            CarregaGrupo({}, ds.FieldByName("GRUPO").AsString().left(3), quPesqGrupo, {});
    }
    // Outside the window test, so the manual description follows the product wherever the
    // scrolling takes place.
    if (Param("UGINTERNET") == "S")
        CarregarDescricaoManual(codigo);
    DrvDevVerificarEvento(ds, "AFTERSCROLL");
}

// ---------------------------------------------------------------- deletion
void TdmProdutos::quProdutosBeforeDelete(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quProdutosBeforeDelete");
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    VerificaValidadeSenha(dmGlobal->ParamEmpresa("SENHAEXCLUSAOPRODUTO"), "Senha de Exclusão de Produtos");
    const QString codigo = ds.FieldByName("CODIGO").AsString();
    // Under the "M" grid setting a parent product cannot go while rows in ACEC11CP still refer to
    // it.
    if (Param("PRGRADE") == "M" && Valor("select count(*) from ACEC11CP where PRCODIGO = :P", {{"P", codigo}}).toInt() > 0)
        dmprod::Recusa("Você deve deletar primeiro as caracteristicas \"Filhas\" para depois excluir o produto \"Pai\"");
    // Code and description are kept now because, after the delete, the dataset no longer stands on
    // this product; quProdutosAfterDelete needs them for the log.
    sCodigoExcluido = codigo + "/" + ds.FieldByName("DESCRICAO").AsString();
    VerificaMovimentoProdutoAntesExcluir(codigo);
    dm_.MontaChavePrimariaExcluida(sAuxiliarExclusao, ds);
    // The plain code, without the description, is what the cleanup in quProdutosAfterDelete
    // filters by.
    sAuxiliarExclusao = codigo;
}

// Goes through the tables that refer to the product, counting, asking and deleting one by one.
// Cancelling a later question raises an abort, and the caller's savepoint restores what the
// earlier answers had deleted.
void TdmProdutos::VerificaMovimentoProdutoAntesExcluir(const QString& produto)
{
    TraceScope t("TdmGlobal.VerificaMovimentoProdutoAntesExcluir");
    auto continuar = [](const QString& pergunta) {
        if (MostraPergunta(pergunta, {"Continuar", "Cancelar"}) == "Cancelar")
            throw db::EAbort();
    };
    auto conta = [&](const QString& sql) { return Valor(sql, {{"P", produto}}).toInt(); };
    // Rows of series AC are the opening balance checked at insertion, not real movement. The
    // coalesce is needed because a null series compared with 'AC' gives unknown, and such a
    // document would drop out of the count.
    int n = conta("select count(*) from ACEM14IT where CODIGOPRODUTO = :P and coalesce(SERIE, '') <> 'AC'");
    if (n > 0) {
        // With SPED active, movement forbids the deletion outright; otherwise the user may decide.
        if (Param("UGSPED") == "C")
            MostraErro("Não é Possível excluir Produto com Movimentação. UGSPED");
        continuar("Produto possui movimentação em " + QString::number(n) + " documentos (NF)! Deseja continuar?");
    }
    // Needs no question of its own: these opening balance rows belong to the product and do not
    // count as movement.
    dmprod::Executa("delete from ACEM14IT where CODIGOPRODUTO = :P and SERIE = 'AC'", {{"P", produto}});
    n = conta("select count(*) from AATC05ACIT where PRCODIGO = :P");
    if (n > 0) {
        continuar("Produto consta em " + QString::number(n) +
                  " contratos de assistência técnica, esses itens serão excluídos com o produto! Deseja continuar?");
        dmprod::Executa("delete from AATC05ACIT where PRCODIGO = :P", {{"P", produto}});
    }
    // Counts the compositions in which this product is a component, which is the number shown to
    // the user.
    n = conta("select count(*) from AGPC03CM where CMCODIGO = :P");
    if (n > 0) {
        continuar("Produto consta em " + QString::number(n) +
                  " composições de produtos no sistema de produção, esses itens serão excluídos com o produto! Deseja continuar?");
        dmprod::Executa("delete from AGPC03CM where CMCODIGO = :P", {{"P", produto}});
        dmprod::Executa("delete from AGPC03CM where PRCODIGO = :P", {{"P", produto}});
    }
    n = conta("select count(*) from AUGM2101 where PRODUTO = :P");
    if (n > 0) {
        continuar("Produto possui relação com " + QString::number(n) +
                  " fornecedores, esse relacionamento será excluído com o produto! Deseja continuar?");
        dmprod::Executa("delete from AUGM2101 where PRODUTO = :P", {{"P", produto}});
    }
}

// Works from the texts saved before the deletion, not from the dataset, whose current row is now
// another product or none.
void TdmProdutos::quProdutosAfterDelete(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quProdutosAfterDelete");
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    dm_.GravaLog(IbUserName, "Deletou Produto", "Cód./Nome:" + sCodigoExcluido, "ACEC1101", QDate::currentDate(),
                 QTime::currentTime());
    // The deletion is committed before the cleanup below, which commits through its own helper.
    dmprod::CommitRetem();
    const QString p = StrToSQL(sAuxiliarExclusao);
    // A serial number row goes when the product appears in it under either of the two code
    // columns.
    dm_.DeletaRegistrosCommit("AUGC50NS", "where PRCODIGO = " + p + " or CMCODIGO = " + p);
    // Only sequences 0 and 2 of the product's texts are removed; rows with other sequence numbers
    // are not touched.
    dm_.DeletaRegistrosCommit("AUGC70OB", "where OBID = 'P' and OBCODIGO = " + p + " and OBSEQUENCIA = 0");
    dm_.DeletaRegistrosCommit("AUGC70OB", "where OBID = 'P' and OBCODIGO = " + p + " and OBSEQUENCIA = 2");
    dm_.DeletaRegistrosCommit("ACEC11PD", "where PRCODIGO = " + p);
    dm_.GravaChavePrimariaExcluida(sAuxiliarExclusao, "ACEC1101");
}

namespace dmprod {

// Attaches the product's handlers. It has to run after whatever else assigns AfterOpen, since it
// keeps the handler found there, and running it twice would make quProdutosAfterOpen execute twice
// per opening.
void LigarGravacao(TdmProdutos& m)
{
    db::Query& q = m.quProdutos;
    q.OnNewRecord = [&m](db::DataSet& ds) { m.quProdutosNewRecord(ds); };
    q.BeforePost = [&m](db::DataSet& ds) { m.quProdutosBeforePost(ds); };
    q.AfterPost = [&m](db::DataSet& ds) { m.quProdutosAfterPost(ds); };
    q.AfterScroll = [&m](db::DataSet& ds) { m.quProdutosAfterScroll(ds); };
    // the reviews' deletes and the product's own are one unit: a later refusal or a failed delete undoes them
    q.BeforeDelete = [&m](db::DataSet& ds) {
        Executa("savepoint SP_EXCLUIPRODUTO");
        // Covers an abort as well as an error, hence the catch of everything. The exception is
        // thrown on so that the delete itself does not go ahead.
        try {
            m.quProdutosBeforeDelete(ds);
        } catch (...) {
            Executa("rollback to savepoint SP_EXCLUIPRODUTO");
            throw;
        }
    };
    // Covers the other moment of failure: the reviews passed and their deletes ran, but the
    // database rejected the product's own delete.
    q.OnDeleteError = [](db::DataSet&, db::EDatabaseError&, db::DataAction&) {
        Executa("rollback to savepoint SP_EXCLUIPRODUTO");
    };
    q.AfterDelete = [&m](db::DataSet& ds) {
        // The savepoint is closed before quProdutosAfterDelete commits. In Firebird, "only"
        // releases just this savepoint and leaves alone any created after it.
        Executa("release savepoint SP_EXCLUIPRODUTO only");
        m.quProdutosAfterDelete(ds);
    };
    // The existing handler is copied by value and called first; assigning the new one directly
    // would silently drop it.
    auto aberto = q.AfterOpen;
    q.AfterOpen = [&m, aberto](db::DataSet& ds) {
        if (aberto)
            aberto(ds);
        m.quProdutosAfterOpen(ds);
    };
}

} // namespace dmprod

// The partner record (suppliers, carriers, sellers and the other kinds): defaults, code and tax-number
// entry, the checks before saving, the audit after saving and deleting, the city and account handlers, the
// display of its coded fields, the masks of a foreign supplier and the partner lists.
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "partners/uSPED.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include <QVariantList>
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <exception>
#include <utility>
#include <vector>

using namespace parceiros;

namespace {

// Applies the rules of the partner record while it is typed, saved, deleted and scrolled.
// LigarRegrasPrestador hangs the handlers on the dataset and its fields: the field handlers turn
// typed text into stored codes and back, and the dataset handlers fill defaults, check and commit.
// BeforeDelete leaves the code, name, key and linked customer in shared variables, because
// AfterDelete needs them when the row is already gone. The masks depend on the partner type and
// are set again on each scroll. The release code has its own check, which also moves a clear code
// to its hash.
const std::pair<const char*, const char*> dominiosPrestador[] = {
    {"FTIPO", "FTIPO"},           {"FOCLASSIFICACAO", "TIPOFORNECEDOR"}, {"FPGTOFIXO", "SIMNAO"},
    {"FODIARIOAUXILIAR", "SIMNAO"}, {"FOVENDEDORDESCONTO", "SIMNAO"},    {"FORELACAOPRODUTO", "SIMNAO"},
    {"FOSIMPLES", "SIMNAO"},       {"FOSEGATRASO", "SIMNAO"},            {"FOSEGLIMITE", "SIMNAO"},
    {"FOSEGDESCONTO", "SIMNAO"},   {"FOSEGBLOQUEADO", "SIMNAO"},         {"FOVENDOPR", "SIMNAO"},
    {"FOFRETE", "FRETE"},          {"FOVINCULO", "DIRETOINDIRETO"},
};

struct ParesPrestador {
    const char* campo;
    std::vector<std::pair<const char*, const char*>> pares;
};
// The display handlers keep pointers to these rows, so the table must outlive the datasets' use of
// them; at namespace scope it does.
const ParesPrestador paresPrestador[] = {
    {"FOCREDITODESCONTOACUMULADO", {{"S", "Sim"}, {"N", "Não"}}},
    {"FSUBSTITUICAO_TRIB", {{"T", "T - Tributado"}, {"I", "I - Isento"}, {"F", "F - Subst.Tributária"},
                            {"N", "N - Não Tributada"}}},
    {"FJUR_FIS", {{"F", "F - Pessoa Física"}, {"J", "J - Pessoa Jurídica"}}},
};

const char* const mascaraCPF = "999.999.999-99;1;_";
const char* const mascaraCNPJ = "99.999.999/9999-99;1;_";

// The person type decides which check applies, so it has to be filled before the number. With J or
// F, a number that fails its check is not stored and the field keeps its former value. The message
// appears just when the type is blank.
void FCNPJ_CICSetText(db::Field& f, const QString& texto)
{
    const QString tipo = f.Owner().FieldByName("FJUR_FIS").AsString();
    if (tipo == "J" && dmGlobal->VerCgc(texto))
        f.SetAsString(texto);
    else if (tipo == "F" && dmGlobal->VerCpf(texto))
        f.SetAsString(texto);
    else if (tipo.trimmed().isEmpty())
        MostraAviso("Informe o Tipo de Pessoa (Física ou Jurídica) do fornecedor!");
}

} // namespace

namespace parceiros {

// The fields of quPrestador must already exist here, since the handlers are attached through
// FieldByName. The lambdas hold references to the partners' module and the main data module, so
// both must live as long as the queries.
void LigarRegrasPrestador(TdmParceiros& p)
{
    db::Query& q = p.quPrestador;
    TdmGlobal& dm = p.Dm();
    q.OnNewRecord = [&p](db::DataSet& ds) { p.quPrestadorNewRecord(ds); };
    q.BeforePost = [&p](db::DataSet& ds) { p.quPrestadorBeforePost(ds); };
    q.AfterPost = [&p](db::DataSet& ds) { p.quPrestadorAfterPost(ds); };
    q.BeforeDelete = [&p](db::DataSet& ds) { p.quPrestadorBeforeDelete(ds); };
    q.AfterDelete = [&p](db::DataSet& ds) { p.quPrestadorAfterDelete(ds); };
    q.AfterScroll = [&p](db::DataSet& ds) { p.quPrestadorAfterScroll(ds); };
    q.BeforeOpen = [](db::DataSet& ds) {
        Log("[quPrestadorOpen]", "***INICIO");
        Log("[quPrestadorOpen]", GetSQLtextComParametros(static_cast<db::Query&>(ds)));
    };
    // Walking up to seven rows ahead and then calling First leaves the list on its first row after
    // the open.
    for (db::Query* lista : {&p.quPrestador, &p.quVendedor, &p.quTransportador, &p.quRepresentante})
        lista->AfterOpen = [](db::DataSet& ds) {
            Log("[" + ds.Name + "Open]", "***FIM");
            ds.MoveBy(7);
            ds.First();
        };
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
    p.quRepresentante.BeforeOpen = [](db::DataSet& ds) {
        auto& r = static_cast<db::Query&>(ds);
        // The text is searched first so that a second open does not add the same condition again.
        // The null test is needed because in SQL a comparison with null is not true, and
        // representatives without a classification would drop out of the list.
        if (!r.SQLText().contains("foClassificacao<>'5'"))
            TdmGlobal::AlocaFiltro("(foClassificacao<>'5' or foClassificacao is null)", r);
        Log("[" + ds.Name + "Open]", "***INICIO");
        Log("[" + ds.Name + "Open]", GetSQLtextComParametros(r));
    };

    // Fields whose codes belong to a named domain show the text RetornaSituacaoEquivalente gives
    // for that domain. The stored value stays the code.
    for (const auto& [campo, dominio] : dominiosPrestador) {
        const QString d = dominio;
        q.FieldByName(campo).OnGetText = [d](db::Field& f, QString& texto, bool) {
            texto = RetornaSituacaoEquivalente(f.AsString(), d);
        };
    }
    for (const ParesPrestador& pp : paresPrestador) {
        const ParesPrestador* par = &pp;
        // A code missing from the pairs shows as empty text, not as the raw code. For
        // FCREDITO-like yes/no pairs, S shows as Sim.
        q.FieldByName(pp.campo).OnGetText = [par](db::Field& f, QString& texto, bool) {
            texto.clear();
            for (const auto& [codigo, rotulo] : par->pares)
                if (f.AsString() == codigo)
                    texto = QString::fromUtf8(rotulo);
        };
    }
    q.FieldByName("FOVENDEDORTIPO").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = RetornaFOVENDEDORTIPO(f.AsString());
    };
    q.FieldByName("FOINDPRESTSERV").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.IsNull() ? QString() : f.AsInteger() == 0 ? QString("0 - Não") : f.AsInteger() == 1 ? QString("1 - Sim") : QString();
    };
    // Takes the number before the hyphen: "1 - Sim" has its hyphen at position 2, the two
    // characters before it trim to "1", and 1 is stored. Text without a hyphen stores 0.
    q.FieldByName("FOINDPRESTSERV").OnSetText = [](db::Field& f, const QString& texto) {
        const int traco = texto.indexOf('-');
        f.SetAsInteger(traco < 0 ? 0 : texto.left(traco).trimmed().toInt());
    };

    q.FieldByName("FCOD").OnSetText = [](db::Field& f, const QString& texto) {
        TraceScope t("[TdmGlobal.quPrestadorFCODSetText]");
        // A company with FOLETRA filled may use letters in the code, so the text is kept as typed.
        // Otherwise the code must be a whole number and is padded to five digits: "42" becomes
        // "00042". The padding matters because codes are compared as text in the SQL conditions.
        if (!Empresa("FOLETRA").isEmpty()) {
            f.SetAsString(texto);
            return;
        }
        bool ok = false;
        const qint64 n = texto.trimmed().toLongLong(&ok);
        if (!ok) {
            // a code typed with letters is the user's to correct: said in the user's words, never recorded as a
            // failure
            const QString erro = "'" + texto.trimmed() + "' não é um número inteiro válido.";
            MostraAviso("Código do fornecedor deve ser constituído apenas por números." + QString("\n") + erro, true);
        }
        f.SetAsString(QString::number(n).rightJustified(5, '0'));
    };
    // The mask of the tax number follows the label picked in the list: eleven digits for a natural
    // person, fourteen for a legal one. Other texts leave the mask as it was.
    q.FieldByName("FJUR_FIS").OnSetText = [&p](db::Field& f, const QString& texto) {
        f.SetAsString(texto);
        if (texto == "F - Pessoa Física")
            p.quPrestador.FieldByName("FCNPJ_CIC").EditMask = mascaraCPF;
        else if (texto == "J - Pessoa Jurídica")
            p.quPrestador.FieldByName("FCNPJ_CIC").EditMask = mascaraCNPJ;
    };
    q.FieldByName("FCNPJ_CIC").OnSetText = FCNPJ_CICSetText;
    // With one of these five company settings the number is checked as soon as it changes, within
    // the partner type and classification of the record. BeforePost repeats the check, since type
    // or classification may be changed after the number was typed.
    q.FieldByName("FCNPJ_CIC").OnChange = [&p](db::Field& f) {
        db::DataSet& ds = f.Owner();
        if (QStringList{"S", "E", "R", "X", "2"}.contains(Empresa("UGCNPJOBRIGATORIO")) &&
            ds.FieldByName("FTIPO").AsString() != "O")
            p.VerificaCadastroCNPJ(f.AsString(), "FCNPJ_CIC", "augc0501", ds, ds.FieldByName("FOCLASSIFICACAO").AsString(),
                                   " and fTipo = " + StrToSQL(ds.FieldByName("FTIPO").AsString()));
    };
    q.FieldByName("FTIPO").OnChange = [&p](db::Field& f) { p.SetaMascaraFornecedorInternacional(f.AsString() == "I"); };
    // Choosing a city code copies its name and state into the record. A blank code leaves both as
    // they are, and a city without a state does not wipe the state already there.
    q.FieldByName("RCCODIGO").OnChange = [&dm](db::Field& f) {
        const QString codigo = f.AsString().trimmed();
        if (codigo.isEmpty())
            return;
        const QString condicao = " Where CODIGO=" + StrToSQL(codigo);
        f.Owner().FieldByName("FCIDADE").SetAsString(dm.CarregaDado("NOME", "AUGC1601", condicao));
        const QString uf = dm.CarregaDado("ESTADO", "AUGC1601", condicao).trimmed();
        if (!uf.isEmpty())
            f.Owner().FieldByName("FUF").SetAsString(uf);
    };
    // The ledger account is stored as six digits, so "123" becomes "000123". Blank text clears the
    // field; text that is not a number brings a warning and leaves the former account in place.
    q.FieldByName("FCTACTB").OnSetText = [](db::Field& f, const QString& texto) {
        if (texto.trimmed().isEmpty()) {
            f.Clear();
            return;
        }
        bool ok = false;
        const qint64 n = texto.trimmed().toLongLong(&ok);
        if (!ok) {
            MostraAviso("Conta Contábil do fornecedor inválida: \"" + texto + "\"");
            return;
        }
        f.SetAsString(QString::number(n).rightJustified(6, '0'));
    };
    // the release code is kept only as its one-way hash; an empty text clears it
    q.FieldByName("FOVENDEDORREGISTRO").OnSetText = [](db::Field& f, const QString& texto) {
        if (texto.isEmpty())
            f.Clear();
        else
            f.SetAsString(os::HashPassword(texto));
    };
    // The display is a fixed mask, so it tells that a code exists but shows neither the hash nor
    // its length.
    q.FieldByName("FOVENDEDORREGISTRO").OnGetText = [](db::Field& f, QString& texto, bool) {
        texto = f.IsNull() ? QString() : QString("********");
    };
    for (const char* c : {"FOVALIDADELICENCA", "FOVALIDADECNH", "FOVALIDADESEGURO", "FOVALIDADEMOPP"})
        q.FieldByName(c).OnSetText = [&dm](db::Field& f, const QString& texto) { dm.ValidaData(f, texto); };
}

} // namespace parceiros

// An empty value on either side is refused, so a partner without a release code cannot be released
// by typing nothing. The form of the stored value then decides between the hash check and the
// plain comparison.
bool VerificaCodigoLiberacao(const QString& digitado, const QString& gravado)
{
    if (digitado.isEmpty() || gravado.isEmpty())
        return false;
    if (os::IsPasswordHash(gravado))
        return os::VerifyPassword(digitado, gravado);
    // a clear code of an older database, compared without revealing where it differs
    return os::ConstantTimeEquals(digitado.toUtf8(), gravado.toUtf8());
}

// Reads the stored code straight from the table, so it does not depend on which partner the
// dataset is on. dmGlobal must already exist.
bool VerificaCodigoLiberacaoPrestador(const QString& fcod, const QString& digitado)
{
    TdmGlobal& dm = *dmGlobal;
    const QString condicao = " where FCOD = " + StrToSQL(fcod);
    const QString gravado = dm.CarregaDado("FOVENDEDORREGISTRO", "AUGC0501", condicao);
    if (!VerificaCodigoLiberacao(digitado, gravado))
        return false;
    // The first correct entry against a clear code replaces that code with its hash, and later
    // entries take the hash path. This runs after the check, as just then is the typed text known
    // to match; a wrong entry changes nothing.
    if (!os::IsPasswordHash(gravado))
        dm.UpdateCampoCommit("AUGC0501", "FOVENDEDORREGISTRO", StrToSQL(os::HashPassword(digitado)), condicao);
    return true;
}

// Switches the record between foreign and national entry. It is called on a change of FTIPO and on
// each scroll, so it must be able to undo in one direction what it did in the other.
void TdmParceiros::SetaMascaraFornecedorInternacional(bool internacional)
{
    db::Query& q = quPrestador;
    db::Field& cnpj = q.FieldByName("FCNPJ_CIC");
    const QStringList fones{"FFONE1", "FFONE2", "FFAX"};
    if (internacional) {
        // The check handler is taken off because VerCgc and VerCpf apply to Brazilian numbers and
        // would keep a foreign number from being stored.
        cnpj.OnSetText = nullptr;
        for (const QString& c : QStringList{"FCEP", "FCNPJ_CIC"} + fones)
            q.FieldByName(c).EditMask.clear();
        return;
    }
    cnpj.OnSetText = FCNPJ_CICSetText;
    q.FieldByName("FCEP").EditMask = "99999-999;1;_";
    // A closed dataset has no person type to read, so the legal person is assumed. A blank type
    // also ends up with the CNPJ mask, as just F selects the CPF one.
    const QString tipo = q.Active() ? q.FieldByName("FJUR_FIS").AsString() : QString("J");
    cnpj.EditMask = tipo == "F" ? mascaraCPF : mascaraCNPJ;
    const QString tira = Empresa("UGTIRAMASCARA");
    // With S the phone masks are not touched here, though the postal code and tax number have
    // already received theirs. F gives phones a nine-digit number after the area code, other
    // values eight digits.
    if (tira == "S")
        return;
    for (const QString& c : fones)
        q.FieldByName(c).EditMask = tira == "F" ? "(99)99999-9999;0;_" : "(99)9999-9999;0;_";
}

void TdmParceiros::quPrestadorNewRecord(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quPrestadorNewRecord]");
    // BeforePost locks the code after generating one, so a new record has to unlock it before the
    // user can type a code.
    ds.FieldByName("FCOD").ReadOnly = false;
    // The general zeroing comes first, so that the defaults below are not overwritten by it. The
    // developer hook runs last and sees the record with its defaults filled.
    TdmGlobal::ZerarNumericField(ds);
    for (const char* c : {"FJUROS", "FODESCONTOMAXIMO", "FCOMISSAO"})
        ds.FieldByName(c).SetAsFloat(0);
    ds.FieldByName("FTIPO").SetAsString("F");
    ds.FieldByName("FJUR_FIS").SetAsString("J");
    ds.FieldByName("FOVENDEDORDESCONTO").SetAsString("S");
    ds.FieldByName("FODIARIOAUXILIAR").SetAsString("S");
    ds.FieldByName("FOPAIS").SetAsString("BRASIL");
    ds.FieldByName("UGINSERIDO").SetAsDateTime(QDateTime::currentDateTime());
    ds.FieldByName("FLOCAL").SetAsString(Empresa("CODIGO"));
    ds.FieldByName("FOSIMPLES").SetAsString("N");
    ds.FieldByName("FOSALDOTABELAFLEX").SetAsFloat(0);
    ds.FieldByName("FOMETAMENSAL").SetAsFloat(0);
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

// The order of the steps matters: the code must exist before it is checked for duplicates or used
// to link a customer, and the hook at the end sees the record as the rules leave it.
void TdmParceiros::quPrestadorBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quPrestadorBeforePost]");
    if (ds.FieldByName("FTIPO").DisplayText().isEmpty())
        MostraErro("Tipo de Fornecedor  é obrigatório. Gravação abortada, para continuar selecione o tipo de fornecedor.");
    if (ds.FieldByName("FNOME").IsNull())
        MostraAviso("Razão Social/Nome inválido!", true);
    db::Field& codigo = ds.FieldByName("FCOD");
    // A blank code is replaced by a free one, sought with a five-digit pattern and 99999 as the
    // upper limit. It is then locked so that the generated number is not edited by hand.
    if (codigo.AsString().trimmed().isEmpty()) {
        codigo.SetAsString(
            dm_.CodigoCadastralDisponivel("fCod", "AUGC0501", "00000", 99999, "", Empresa("CLCODIGOLACUNA") == "S"));
        codigo.ReadOnly = true;
    }
    // Tested on insert alone, because a record being changed would find its own code in the table.
    if (ds.State() == db::DataSetState::dsInsert && dm_.ContadorDados("fcod", "augc0501", codigo.AsString()) >= 1)
        MostraAviso("Código do Fornecedor já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente.",
                    true);
    // The one-line address is composed from its parts. Street "Rua A" with number "10" gives "Rua
    // A, 10", and the complement "Sala 2" makes it "Rua A, 10 -  Sala 2". When FOENDERECO is
    // blank, an address typed directly in FENDERECO is not replaced by the first step.
    if (!Texto(ds, "FOENDERECO").isEmpty())
        ds.FieldByName("FENDERECO").SetAsString(ds.FieldByName("FOENDERECO").AsString() + ", " +
                                                ds.FieldByName("FOENDNUMERO").AsString());
    if (!Texto(ds, "FOENDCOMPLEMENTO").isEmpty())
        ds.FieldByName("FENDERECO").SetAsString(ds.FieldByName("FENDERECO").AsString() + " -  " +
                                                ds.FieldByName("FOENDCOMPLEMENTO").AsString());
    const QString regra = Empresa("UGCNPJOBRIGATORIO");
    const QString tipo = ds.FieldByName("FTIPO").AsString();
    if (QStringList{"S", "E", "R", "X", "2"}.contains(regra) && tipo != "O" && tipo != "I")
        VerificaCadastroCNPJ(ds.FieldByName("FCNPJ_CIC").AsString(), "FCNPJ_CIC", "augc0501", ds,
                             ds.FieldByName("FOCLASSIFICACAO").AsString(), " and fTipo = " + StrToSQL(tipo));
    // These two settings also demand address, phone and postal code. The mask keeps its hyphen in
    // the value, so an unfilled postal code can arrive as five blanks, a hyphen and three blanks,
    // which a plain test for empty text would miss.
    if (regra == "E" || regra == "2") {
        const QString cep = ds.FieldByName("FCEP").AsString();
        if (ds.FieldByName(RetornaCampoEndereco("F")).AsString().trimmed().isEmpty() ||
            Texto(ds, "FFONE1").isEmpty() || cep.trimmed().isEmpty() || cep == "     -   ")
            MostraErro("Endereço, cep ou telefone inválidos. Gravação abortada!");
    }
    ds.FieldByName("FODATAALTERACAO").SetAsDate(QDate::currentDate());
    ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
    // When the company joins customers and suppliers, the linked customer's code is put on the
    // record before the post, so it is saved with it. An empty result keeps the link already
    // there.
    if (Empresa("UGUNIRCLIFOR") == "S")
        if (const QString cliente = TransformaFornecedorEmCliente(codigo.AsString(), true, false, false); !cliente.isEmpty())
            ds.FieldByName("CLCODIGO").SetAsString(cliente);
    if (Empresa("UGSPED") == "C")
        if (const QString sped = SPEDValidaCadastroParticipante(ds); !sped.trimmed().isEmpty())
            MostraAvisoExtenso("Validações SPED", sped, true, "Confirmação");
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void TdmParceiros::quPrestadorAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quPrestadorAfterPost]");
    DrvDevVerificarEvento(ds, "AFTERPOST");
    const QString codigo = ds.FieldByName("FCOD").AsString();
    dm_.GravaLogComChave(IbUserName, "Alterou Fornecedor " + codigo + "-" + ds.FieldByName("FNOME").AsString(), "",
                         "AUGC0501", QDate::currentDate(), QTime::currentTime(), codigo);
    if (dm_.IBTransaction1.InTransaction())
        dm_.IBTransaction1.CommitRetaining();
}

// The password check comes first, so nothing is prepared or removed before it. The invoice service
// is called just when one has been registered. The contact checks also run before the row goes,
// while its code can still be read.
void TdmParceiros::quPrestadorBeforeDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quPrestadorBeforeDelete]");
    VerificaValidadeSenha(Empresa("SENHAEXCLUSAOCLFO"), "Senha de Exclusão de Fornecedor");
    const QString codigo = ds.FieldByName("FCOD").AsString();
    sCodigoExcluido = codigo + "/" + ds.FieldByName("FNOME").AsString();
    if (auto& f = ServicoNotaFiscalParceiro())
        f("F", codigo);
    sAuxiliarExclusao.clear();
    dm_.MontaChavePrimariaExcluida(sAuxiliarExclusao, ds);
    VerificaExclusaoContatosPessoais("F", codigo);
    VerificaExclusaoContatosNegocios(codigo, "F");
    // The linked customer's code is saved here for the question AfterDelete asks.
    sAuxiliarGeral2 = ds.FieldByName("CLCODIGO").AsString();
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
}

// The deletion is committed before it is logged and before its key is recorded. The text and key
// saved by BeforeDelete are used up before the customer's own deletion begins.
void TdmParceiros::quPrestadorAfterDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quPrestadorAfterDelete]");
    if (dm_.IBTransaction1.InTransaction())
        dm_.IBTransaction1.CommitRetaining();
    dm_.GravaLog(IbUserName, "Deletou Fornecedor", "Cód./Nome:" + sCodigoExcluido, "augc0501", QDate::currentDate(),
                 QTime::currentTime());
    dm_.GravaChavePrimariaExcluida(sAuxiliarExclusao, "AUGC0501");
    // The customer is deleted too if the company joins both registers, the partner had a link,
    // that customer is found and the user answers Sim. Any other case leaves the customer alone.
    if (Empresa("UGUNIRCLIFOR") == "S" && !sAuxiliarGeral2.trimmed().isEmpty()) {
        CarregaCliente(sAuxiliarGeral2);
        if (!quCliente.IsEmpty() &&
            MostraPergunta("Esse fornecedor tem um cliente vinculado. Deseja excluir o cadastro do cliente também?",
                           {"Sim", "Não"}) == "Sim")
            quCliente.Delete();
    }
    DrvDevVerificarEvento(ds, "AFTERDELETE");
}

void TdmParceiros::quPrestadorAfterScroll(db::DataSet& ds)
{
    TraceScope t("[quPrestadorAfterScroll]");
    // Person type and partner type can differ from row to row, so the masks are set again on each
    // move.
    SetaMascaraFornecedorInternacional(ds.FieldByName("FTIPO").AsString() == "I");
    // the satellites follow the current partner only in the full register window
    if (JanelaAtiva() == "fmFornecedor") {
        const QString codigo = ds.FieldByName("FCOD").AsString();
        // The false argument makes a partner without a code show no product lines instead of the
        // lines of all suppliers.
        CarregaLinhaFornecedor(codigo, false);
        CarregaPrestadorItem(codigo);
        CarregaRotaVendedor(codigo);
        if (Empresa("PVCONTACOMISSAO") == "Q")
            siblings::Call("Mor3Out70", "CarregaVendedorProduto", QVariantList{QString(), codigo});
    }
    DrvDevVerificarEvento(ds, "AFTERSCROLL");
}

// Addresses filled from a postal code: the look-up by the configured source (the two web services or the own
// postal-code database of the second data module) and the change handlers of the customer's three postal
// codes, the partner's and the personal contact's.
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "partners/uEntradasParceiros.h"
#include "core/uSQL.h"
#include "partners/uServicosParceiros.h"
#include "shared/uGlobal.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <utility>

using namespace parceiros;

namespace {

// The columns a customer's postal code fills: street (one or two), district, city, state.
struct EnderecoCliente {
    // Names the field whose change handler uses this row, and for the delivery and billing codes
    // it also goes into the trace text.
    const char* cep;
    // Every column listed here gets the same street, so ENDERECO and CLENDERECO agree whichever of
    // the two RetornaCampoEndereco answers.
    QStringList rua;
    const char* bairro;
    const char* cidade;
    const char* uf;
    bool principal;       // also fills the city code, and acts under UGESPECIFICOEMPRESA 32
    bool semHifen;        // looked up without its hyphen
};
// LigarRegrasCEP hooks one handler per row and keeps a pointer to that row, so the table has to
// live as long as the handlers do.
const EnderecoCliente enderecosCliente[] = {
    {"CEP", {"ENDERECO", "CLENDERECO"}, "BAIRRO", "CIDADE", "ESTADO", true, false},
    {"CEP_ENTREGA", {"ENDERECO_ENTREGA"}, "BAIRRO_ENTREGA", "CIDADE_ENTREGA", "ESTADO_ENTREGA", false, false},
    {"CEP_COBRANCA", {"ENDERECO_COBRANCA"}, "BAIRRO_COBRANCA", "CIDADE_COBRANCA", "ESTADO_COBRANCA", false, true},
};

// The partner and contact handlers pass true, like the customer's main address; delivery and
// billing codes pass false. With CLDEFAULT "N", UGCLCEPAUTOMATICO "N" and UGESPECIFICOEMPRESA 32,
// a main postal code is looked up and a delivery one is not.
bool PreenchimentoAutomatico(bool principal)
{
    const QString modo = Empresa("CLDEFAULT");
    return modo == "A" || modo == "H" || Empresa("UGCLCEPAUTOMATICO") == "S" ||
           (principal && EmpresaInteiro("UGESPECIFICOEMPRESA") == 32);
}

// Asks to register a postal code that was not found.
void CepNaoEncontrado()
{
    // The handlers return right after this question, so the address columns keep their values
    // whatever the user answers.
    if (MostraPergunta("CEP Inválido! " + QString("\n") + "Deseja cadastrar novo CEP?", {"Sim", "Não"}) == "Sim")
        parceiros::ShowJanelaCep("fmCepRua");
}

} // namespace

bool TdmParceiros::RetornaDadosCEP(const QString& cep, QString& rua, QString& bairro, QString& cidade, QString& uf)
{
    TraceScope t("[TdmGlobal.RetornaDadosCEP]");
    // Just the first letter counts, in either case: "viacep" gives "V". Any letter but "R" and
    // "V", or an empty setting, leads to the postal-code database below.
    const QString fonte = Empresa("USA_WEBSERVICECEP").left(1).toUpper();
    if (fonte == "R" || fonte == "V") {
        EnderecoCEP e;
        e.cep = cep;
        const bool achou = fonte == "R" ? RetornaCEPRepublicaVirtual(e) : RetornaCEPViaCep(e);
        // The results are written on success alone, and a failed web look-up is answered as not
        // found without trying the postal-code database.
        if (achou) {
            rua = e.logradouro;
            bairro = e.bairro;
            cidade = e.cidade;
            uf = e.uf;
        }
        return achou;
    }
    if (cep.isEmpty())
        return true;
    const ConexaoCEP c = ServicosParceiros().BancoCEP ? ServicosParceiros().BancoCEP() : ConexaoCEP{};
    if (!c.banco || !dm_.CEPConectarBaseDadosCEP(*c.banco))
        MostraAviso("Não foi possível conectar no banco de validação do CEP! Verifique o caminho do arquivo e tente novamente.",
                    true);
    db::Query& q = *c.consulta;
    // The query belongs to the connection handed over by the service, so it is closed before its
    // database, transaction and text are replaced.
    q.Close();
    q.SetDatabase(c.banco);
    q.SetTransaction(c.transacao);
    // The outer joins keep a street whose district or locality has no matching row; those columns
    // then come back null.
    q.SQL = {"Select Rua.LOGRADOURO, BI.Bairro, Loc.Localidade, Rua.SIGLA", "FROM LOGRADOUROS Rua",
             "left outer join Bairros BI on Rua.CODBAIRROINICIAL = BI.CodBairro",
             "left outer join Localidades Loc on Rua.CODlocalidade = loc.codlocalidade", "where Rua.CEP = :CEP"};
    q.ParamByName("CEP").SetAsString(cep);
    q.Open();
    if (q.IsEmpty())
        return false;
    // Columns are read by position, so the order of the select list above must match these four
    // lines. If several streets share the code, the first row is taken.
    rua = q.Fields(0).AsString();
    bairro = q.Fields(1).AsString();
    cidade = q.Fields(2).AsString();
    uf = q.Fields(3).AsString();
    return true;
}

namespace parceiros {

// Run it once the three datasets have their fields, since the handlers are attached to fields
// found by name. Each handler follows the same path: setting, empty code, look-up, then the
// address columns.
void LigarRegrasCEP(TdmParceiros& p)
{
    for (const EnderecoCliente& e : enderecosCliente) {
        const EnderecoCliente* end = &e;
        p.quCliente.FieldByName(e.cep).OnChange = [&p, end](db::Field& f) {
            TraceScope t(end->principal ? "[TdmGlobal.quClienteCEPChange]" : QString("[TdmGlobal.quCliente%1Change]").arg(end->cep));
            if (!PreenchimentoAutomatico(end->principal))
                return;
            t("CLDEFAULT A/H, UGCLCEPAUTOMATICO S ou UGESPECIFICOEMPRESA 32");
            QString cep = f.AsString();
            // For the billing address "12345-678" is looked up as "12345678"; the other two
            // customer codes go on as typed.
            if (end->semHifen)
                cep.remove('-');
            // an empty postal code leaves the address as it was
            if (cep.trimmed().isEmpty())
                return;
            QString rua, bairro, cidade, uf;
            if (!p.RetornaDadosCEP(cep, rua, bairro, cidade, uf)) {
                CepNaoEncontrado();
                return;
            }
            db::DataSet& ds = f.Owner();
            for (const QString& c : end->rua)
                ds.FieldByName(c).SetAsString(rua);
            ds.FieldByName(end->bairro).SetAsString(bairro);
            ds.FieldByName(end->cidade).SetAsString(cidade);
            ds.FieldByName(end->uf).SetAsString(uf);
            if (!end->principal)
                return;
            db::Field& codigo = ds.FieldByName("RCCODIGO");
            // RCCODIGO's own change rule is taken off while the code is derived from the city just
            // filled, so that it does not run on this assignment.
            auto handler = std::exchange(codigo.OnChange, nullptr);
            try {
                // City and state are compared in capitals on both sides: "Porto Alegre" and "rs"
                // are searched as "PORTO ALEGRE" and "RS".
                codigo.SetAsString(p.Dm().CarregaDado(
                    "CODIGO", "AUGC1601",
                    " Where (upper(NOME) COLLATE PT_PT)=" + StrToSQL(cidade.toUpper()) +
                        " and (upper(ESTADO) COLLATE PT_PT)=" + StrToSQL(uf.toUpper())));
            } catch (...) {
                // A failed look-up must also put the rule back, or later changes of the city code
                // would pass without it until the module is created again.
                codigo.OnChange = std::move(handler);
                throw;
            }
            codigo.OnChange = std::move(handler);
        };
    }
    p.quPrestador.FieldByName("FCEP").OnChange = [&p](db::Field& f) {
        TraceScope t("[TdmGlobal.quPrestadorFCEPChange]");
        if (!PreenchimentoAutomatico(true))
            return;
        t("CLDEFAULT A/H, UGCLCEPAUTOMATICO S ou UGESPECIFICOEMPRESA 32");
        const QString cep = f.AsString().remove('-');
        if (cep.trimmed().isEmpty())
            return;
        QString rua, bairro, cidade, uf;
        if (!p.RetornaDadosCEP(cep, rua, bairro, cidade, uf)) {
            CepNaoEncontrado();
            return;
        }
        db::DataSet& ds = f.Owner();
        ds.FieldByName("FENDERECO").SetAsString(rua);
        // Both street columns are filled, as RetornaCampoEndereco picks one or the other by the
        // company's use of electronic invoices.
        ds.FieldByName("FOENDERECO").SetAsString(rua);
        ds.FieldByName("FBAIRRO").SetAsString(bairro);
        ds.FieldByName("FCIDADE").SetAsString(cidade);
        ds.FieldByName("FUF").SetAsString(uf);
    };
    // bound to ANCEP, so that a contact's postal code fills its address as the other registers do
    p.quAniversariante.FieldByName("ANCEP").OnChange = [&p](db::Field& f) {
        TraceScope t("[TdmGlobal.quAniversarianteANCEPChange]");
        if (!PreenchimentoAutomatico(true))
            return;
        t("CLDEFAULT A/H, UGCLCEPAUTOMATICO S ou UGESPECIFICOEMPRESA 32");
        const QString cep = f.Text().remove('-');
        if (cep.trimmed().isEmpty())
            return;
        QString rua, bairro, cidade, uf;
        if (!p.RetornaDadosCEP(cep, rua, bairro, cidade, uf)) {
            CepNaoEncontrado();
            return;
        }
        // The contact gets city and state as text alone; no city code is looked up here, unlike
        // the customer's main address.
        db::DataSet& ds = f.Owner();
        ds.FieldByName("ANENDERECO").SetAsString(rua);
        ds.FieldByName("ANBAIRRO").SetAsString(bairro);
        ds.FieldByName("ANCIDADE").SetAsString(cidade);
        ds.FieldByName("ANUF").SetAsString(uf);
    };
}

} // namespace parceiros

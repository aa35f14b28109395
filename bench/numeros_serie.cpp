// Registering 500 serial numbers of one product at a given location in one call, against the statements that
// call needs per number run bare on prepared queries in the same process: the latest row's position, the
// generator and the insert, the component read, the latest row with its location, the component marks, the
// status update on the independent transaction with its commit; and the one commit-retain at the end.
// Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "auxiliary/uDataOut.h"
#include <QDir>
#include <cstdio>

namespace {

constexpr int kNumeros = 500;
constexpr int kProdutos = 20;   // a product of its own per run: both sides read tables of the same size
std::unique_ptr<TdmGlobal> dm;
int rodada = 0;

QString pastaBench;

// A database of its own for each side and repetition, so neither reads the rows another wrote (a copy never
// overwrites: each one goes to a folder of its own).
void Prepara(const QString& nome)
{
    static int copias = 0;
    dm.reset();
    const QString pasta = pastaBench + "/" + nome + QString::number(++copias);
    QDir().mkpath(pasta);
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        for (int p = 1; p <= kProdutos; ++p)
            ExecutaBench(banco, QString("insert into ACEC1101 (CODIGO, DESCRICAO, LOCALIZACAO) values ('P%1', "
                                        "'Parafuso', '01')").arg(p));
        ExecutaBench(banco, "insert into ACEC1401 (CODIGO, DESCRICAO, LEDISPONIVEL) values ('01', 'LOJA', 'S')");
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

QString Produto() { return "P" + QString::number(rodada); }

// The numbers of one run, of the run's own product.
QStringList Numeros(const char* prefixo)
{
    ++rodada;
    QStringList r;
    for (int i = 1; i <= kNumeros; ++i)
        r << QString("%1%2-%3").arg(prefixo).arg(rodada).arg(i);
    return r;
}

void Inserir(benchmark::State& state)
{
    Prepara("inserir");
    for (auto _ : state) {
        const QString lista = Numeros("R").join(", ");
        InserirRegistroNumerosSerieProduto(lista, Produto(), "D", "", "", "", "", "", "", "01", "Movimento de Entrada",
                                           "000010", "00001", "1", "1", "01");
    }
}

void Base(benchmark::State& state)
{
    Prepara("base");
    db::Database& b = dm->Database1;
    db::Transaction& tr = dm->IBTransaction1;
    db::Transaction& up = dm->Trans_up;
    db::Query posicao(&b, &tr), insere(&b, &tr), componente(&b, &tr), ultima(&b, &tr), marcas(&b, &tr), status(&b, &up);
    posicao.SetSQLText("select first 1 LECODIGO, NSPOSICIONAMENTO from AUGC50NS where PRCODIGO = :P and NSNUMERO = :N "
                       "order by NSCODIGO desc");
    insere.SetSQLText("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, VECODIGO, OCCODIGO, OPCODIGO, AOCODIGO, "
                      "ACCODIGO, CMCODIGO, LECODIGO, NSSTATUS, NSPOSICIONAMENTO, VESTATUS, MEDOCUMENTO, CLCODIGO, "
                      "OFCODIGO, MESERIE, MELOCAL) values (gen_id(GEN_NSCODIGO, 1), :N, :P, '', null, null, 0, 0, '', "
                      "'01', 'D', :POS, 'Movimento de Entrada', '000010', '00001', '1', '1', '01')");
    componente.SetSQLText("select first 1 ns.CMCODIGO from AUGC50NS ns where ns.PRCODIGO = :P and ns.NSNUMERO = :N and "
                          "coalesce(ns.CMCODIGO, '') <> '' order by ns.NSCODIGO desc");
    ultima.SetSQLText("select first 1 coalesce(le.LEDISPONIVEL, 'N'), coalesce(ns.VECODIGO, ''), le.LESTATUSPEDIDO "
                      "from AUGC50NS ns left join ACEC1401 le on le.CODIGO = ns.LECODIGO where ns.PRCODIGO = :P and "
                      "ns.NSNUMERO = :N order by ns.NSCODIGO desc");
    marcas.SetSQLText("select distinct PRCODIGO, NSNUMERO from AUGC50NS where CMCODIGO = :P");
    status.SetSQLText("update AUGC50NS set NSSTATUS = :S where PRCODIGO = :P and NSNUMERO = :N");
    const auto le = [](db::Query& q, const QString& numero) {
        q.ParamByName("P").SetAsString(Produto());
        if (q.GetParams().FindParam("N"))
            q.ParamByName("N").SetAsString(numero);
        q.Open();
        for (; !q.Eof(); q.Next())
            benchmark::DoNotOptimize(q.Fields(0).AsString());
        q.Close();
    };
    for (auto _ : state) {
        const QStringList numeros = Numeros("B");
        for (const QString& n : numeros) {
            le(posicao, n);
            insere.ParamByName("N").SetAsString(n);
            insere.ParamByName("P").SetAsString(Produto());
            insere.ParamByName("POS").SetAsString("");
            insere.ExecSQL();
        }
        for (const QString& n : numeros) {
            le(componente, n);
            le(ultima, n);
            le(marcas, n);
            tr.CommitRetaining();
            if (!up.InTransaction())
                up.StartTransaction();
            status.ParamByName("S").SetAsString("D");
            status.ParamByName("P").SetAsString(Produto());
            status.ParamByName("N").SetAsString(n);
            status.ExecSQL();
            up.Commit();
        }
        tr.CommitRetaining();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { pastaBench = pasta; },
        {{"Inserir/500", Inserir, 5},
         {"Base/500", Base, 5}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("inserir/base", relatorio.Razao("Inserir/", "Base/"), 2);
        },
        [] { dm.reset(); });
}
